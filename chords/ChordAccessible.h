#pragma once

// The chord diagrams as screen readers see them: a list of three positions, each
// one element whose name reads the diagram string by string (see ChordText.h).

// Lets the diagrams answer assistive tools. Their accessibility objects are made
// only when such a tool asks for them.
void installChordAccessibility();
