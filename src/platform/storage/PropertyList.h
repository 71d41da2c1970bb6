#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace korvane {

/// Parses an XML property list into dictionaries (in file order), arrays and scalars. Nothing when it is malformed.
std::optional<Json> ReadPropertyList(std::string_view xml);

std::string WritePropertyList(const Json& root);

/// The property list that ships as the asset `name` + ".plist". When it is missing or malformed, that is logged and
/// the answer is an empty dictionary.
Json LoadPropertyList(std::string_view name);

/// Reading a dictionary's values. Scalars are read through their text, so <string>3</string> is <integer>3</integer>.
namespace plist {

/// A key is missing, or its value has the wrong form.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const Json& Dictionary(const Json& dictionary, std::string_view key);
const Json& Array(const Json& dictionary, std::string_view key);
std::string Text(const Json& dictionary, std::string_view key);
int Int(const Json& dictionary, std::string_view key);
float Float(const Json& dictionary, std::string_view key);

int ToInt(const Json& scalar);
float ToFloat(const Json& scalar);

}  // namespace plist
}  // namespace korvane
