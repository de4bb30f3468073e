/*
 * Parses JSON text and looks values up in it by pointer. The typed readers go through json_at,
 * which records a test failure and hands back a shared null instead of stopping, so a test runs on
 * after a bad lookup.
 */
#include "support/json_reading.hpp"

#include <gtest/gtest.h>
#include <rapidjson/error/en.h>
#include <rapidjson/pointer.h>

namespace velmorand::test {

namespace {

const rapidjson::Value& null_value() {
  // Static, because json_at returns a reference to it that must outlive the call.
  static const rapidjson::Value null;
  return null;
}

}  // namespace

rapidjson::Document parse_json(const std::string& text) {
  // Full precision: each number reads as the nearest double, as strtod does.
  rapidjson::Document d;
  d.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
  if (d.HasParseError())
    ADD_FAILURE() << "not JSON at byte " << d.GetErrorOffset() << ": "
                  << rapidjson::GetParseError_En(d.GetParseError()) << "\n"
                  << text.substr(0, 400);
  // After a parse error the document is still null, so later lookups in it fail in their turn.
  return d;
}

// The result refers into `root` and is valid only as long as that document lives and is unchanged.
const rapidjson::Value& json_at(const rapidjson::Value& root, const std::string& pointer) {
  const rapidjson::Pointer p(pointer.c_str(), pointer.size());
  if (!p.IsValid()) {
    ADD_FAILURE() << "not a JSON pointer: " << pointer;
    return null_value();
  }
  const rapidjson::Value* v = p.Get(root);
  if (v == nullptr) {
    ADD_FAILURE() << "no value at " << pointer;
    return null_value();
  }
  return *v;
}

// A missing value is reported twice: once by json_at, then here, since the null it returns is not
// a number.
double json_number(const rapidjson::Value& root, const std::string& pointer) {
  const rapidjson::Value& v = json_at(root, pointer);
  if (v.IsNumber()) return v.GetDouble();
  ADD_FAILURE() << pointer << " is not a number";
  return 0;
}

std::string json_text(const rapidjson::Value& root, const std::string& pointer) {
  const rapidjson::Value& v = json_at(root, pointer);
  // The explicit length keeps a NUL character inside the string.
  if (v.IsString()) return {v.GetString(), v.GetStringLength()};
  ADD_FAILURE() << pointer << " is not a string";
  return "";
}

bool json_flag(const rapidjson::Value& root, const std::string& pointer) {
  const rapidjson::Value& v = json_at(root, pointer);
  if (v.IsBool()) return v.GetBool();
  ADD_FAILURE() << pointer << " is not true or false";
  return false;
}

// A missing value also gives true, but json_at has failed the test by then.
bool json_null(const rapidjson::Value& root, const std::string& pointer) {
  return json_at(root, pointer).IsNull();
}

}  // namespace velmorand::test
