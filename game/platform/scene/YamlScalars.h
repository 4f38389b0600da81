#pragma once
// A scalar's text read as a value the way the scene files were always read: booleans as
// y/yes/true/on and n/no/false/off, each all lower case, all upper case or capitalised;
// whole numbers in decimal, 0x hexadecimal or 0 octal; numbers with .inf, -.inf and .nan;
// space after the value allowed, before it not. False leaves `out` as it was.
#include <string>

namespace vg {

bool yamlBool(const std::string& text, bool& out);
bool yamlInt(const std::string& text, int& out);
bool yamlFloat(const std::string& text, float& out);

}  // namespace vg
