/*
 * Converts between XML property lists and Json, and reads typed values out of the resulting
 * dictionaries. ReadValue and ReadDictionary call each other down the tree, and WriteValue walks
 * it the other way. Bad input throws plist::Error: ReadPropertyList catches it and answers
 * nothing, while the accessors in `plist` let it reach their caller. The numeric accessors turn a
 * scalar into text and parse that, so one set of rules covers numbers and strings.
 */
#include "platform/storage/PropertyList.h"

#include <fmt/core.h>

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace korvane {
namespace {

constexpr int kMaxDepth = 64;

std::string TextOf(const Json& scalar) {
    if (scalar.is_structured()) throw plist::Error("a list or dictionary stands in place of a value");
    // A string is taken as it is, because dump would put quotes around it.
    return scalar.is_string() ? scalar.get<std::string>() : scalar.dump();
}

template <class Number>
Number ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up: "12px" stops at the p and is refused, as are empty text,
    // leading spaces and numbers out of range.
    if (error != std::errc() || end != text.end()) throw plist::Error(fmt::format("'{}' is not a valid number", text));
    return number;
}

const Json& ValueOf(const Json& dictionary, std::string_view key) {
    // On a Json that is not an object, find answers end, so that case is reported as a missing key
    // too.
    const auto value = dictionary.find(key);
    if (value == dictionary.end()) throw plist::Error(fmt::format("'{}' is missing", key));
    return *value;
}

Json ReadValue(pugi::xml_node element, int depth);

Json ReadDictionary(pugi::xml_node element, int depth) {
    Json dictionary = Json::object();
    // Keys and values alternate as siblings, so two steps lead from one key to the next.
    for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (std::string_view(key.name()) != "key") throw plist::Error("a value has no key");
        // A last key without a value passes on a null node, which ReadValue refuses as not a
        // value. When a key is repeated, the later value replaces the earlier.
        dictionary[key.child_value()] = ReadValue(key.next_sibling(), depth + 1);
    }
    return dictionary;
}

Json ReadValue(pugi::xml_node element, int depth) {
    // The root has depth 0, so values are read down to depth 64 and refused at 65. This bounds the
    // recursion, whatever the input.
    if (depth > kMaxDepth) throw plist::Error("nested too deeply");
    const std::string_view kind = element.name();
    // Dates and data stay undecoded text, so writing them back gives string elements.
    if (kind == "string" || kind == "date" || kind == "data") return element.child_value();
    if (kind == "integer") return ParseNumber<std::int64_t>(element.child_value());
    if (kind == "real") return ParseNumber<double>(element.child_value());
    if (kind == "true" || kind == "false") return kind == "true";
    if (kind == "dict") return ReadDictionary(element, depth);
    if (kind != "array") throw plist::Error("not a value");
    Json array = Json::array();
    for (const auto item : element.children()) array.push_back(ReadValue(item, depth + 1));
    return array;
}

void WriteValue(pugi::xml_node parent, const Json& value) {
    if (value.is_object()) {
        auto dictionary = parent.append_child("dict");
        for (const auto& [key, item] : value.items()) {
            // The key goes in just before its value, the order ReadDictionary depends on.
            dictionary.append_child("key").text() = key.c_str();
            WriteValue(dictionary, item);
        }
    } else if (value.is_array()) {
        auto array = parent.append_child("array");
        for (const Json& item : value) WriteValue(array, item);
    } else if (value.is_boolean()) {
        parent.append_child(value.get<bool>() ? "true" : "false");
    } else {
        // Integers are tested first because is_number holds for them as well: 3 becomes an integer
        // element, 3.5 a real one.
        const char* kind = value.is_number_integer() ? "integer" : value.is_number() ? "real" : "string";
        parent.append_child(kind).text() = TextOf(value).c_str();
    }
}

}  // namespace

std::optional<Json> ReadPropertyList(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    try {
        // Without a plist element, or with an empty one, this passes a null node, which ends as an
        // error like any unknown element.
        return ReadValue(document.child("plist").first_child(), 0);
    } catch (const plist::Error&) {
        return std::nullopt;
    }
}

std::string WritePropertyList(const Json& root) {
    pugi::xml_document document;
    auto list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    WriteValue(list, root);
    std::ostringstream xml;
    document.save(xml);
    return xml.str();
}

Json LoadPropertyList(std::string_view name) {
    const std::string path = fmt::format("{}.plist", name);
    std::optional<Json> root = ReadPropertyList(Assets::TryRead(path).value_or(""));
    // A list whose root is an array parses well but is refused here, since callers are promised a
    // dictionary.
    if (root && root->is_object()) return std::move(*root);
    Log::Error("{} is missing or is not a property list", path);
    return Json::object();
}

namespace plist {

// The answer refers into `dictionary`, so it is valid only while that lives unchanged; the same
// holds for Array.
const Json& Dictionary(const Json& dictionary, std::string_view key) {
    const Json& value = ValueOf(dictionary, key);
    if (!value.is_object()) throw Error(fmt::format("'{}' is not a dictionary", key));
    return value;
}

const Json& Array(const Json& dictionary, std::string_view key) {
    const Json& value = ValueOf(dictionary, key);
    if (!value.is_array()) throw Error(fmt::format("'{}' is not an array", key));
    return value;
}

std::string Text(const Json& dictionary, std::string_view key) { return TextOf(ValueOf(dictionary, key)); }
int Int(const Json& dictionary, std::string_view key) { return ToInt(ValueOf(dictionary, key)); }
float Float(const Json& dictionary, std::string_view key) { return ToFloat(ValueOf(dictionary, key)); }
// A real is not rounded: 3.0 has the text "3.0", which fails as an int. The reverse works, as "3"
// parses as a float.
int ToInt(const Json& scalar) { return ParseNumber<int>(TextOf(scalar)); }
float ToFloat(const Json& scalar) { return ParseNumber<float>(TextOf(scalar)); }

}  // namespace plist
}  // namespace korvane
