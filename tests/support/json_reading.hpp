#pragma once
// The suite's reading of the program's JSON (RapidJSON's reader). A name that
// is missing or a value of another type fails the test where it is looked up,
// with the JSON pointer that was asked for, and reads as null, 0 or "".

#include <rapidjson/document.h>

#include <string>

namespace velmorand::test {

// The parsed text; a text that is not one JSON value fails the test.
rapidjson::Document parse_json(const std::string& text);

// The value at a JSON pointer such as "/day/events/0/status" within `root`.
const rapidjson::Value& json_at(const rapidjson::Value& root, const std::string& pointer);

// The value at the pointer as a number, a string or a flag; whether it is null.
double json_number(const rapidjson::Value& root, const std::string& pointer);
std::string json_text(const rapidjson::Value& root, const std::string& pointer);
bool json_flag(const rapidjson::Value& root, const std::string& pointer);
bool json_null(const rapidjson::Value& root, const std::string& pointer);

}  // namespace velmorand::test
