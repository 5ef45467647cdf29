#pragma once

// What the user is told when there can be no sound: what is missing and how to get it.

#include <string>

std::string missingLibraryText(const std::string &library, const std::string &detail);
std::string missingSoundfontText(const std::string &path);
std::string unreadableSoundfontText(const std::string &path, const std::string &detail);
std::string noSynthesizerText(const std::string &detail);
std::string noAudioOutputText(const std::string &detail);
std::string noAnswerText(int limitSeconds);

// `text` as a box may show it: control characters (which a damaged file's bytes can bring into
// a library's message) written out as \xNN.
std::string printableText(const std::string &text);
