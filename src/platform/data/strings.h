// Small operations on UTF-8 texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quindle {

// Without leading and trailing white space, or without the given characters.
std::string Trim(std::string_view text, std::string_view characters = " \t\r\n\v\f");
bool IsBlank(std::string_view text);

// Every piece, empty ones too: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The pieces between any of the `separators`, without the empty ones.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

bool Contains(std::string_view text, std::string_view piece);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Letter case covers ASCII and the accented letters of Latin-1.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// A byte that is not part of a well-formed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
bool IsValidUtf8(std::string_view text);
// In code points.
std::size_t Utf8Length(std::string_view text);
std::string Utf8Prefix(std::string_view text, std::size_t length);

}  // namespace Quindle
