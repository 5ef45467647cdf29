#pragma once

// The neck as screen readers see it: a table of 6 rows, the strings as drawn with
// high E on top, by 23 columns, the open position and frets 1 to 22. Each cell
// is named for its string, fret and note ("Low E string, fret 8: C") and
// described by how it is lit ("key note", "in scale", or nothing).

// Lets the neck answer assistive tools. Its accessibility objects are made only
// when such a tool asks for them.
void installNeckAccessibility();
