/*
 * Turns YAML into a tree of values that remember their file and line, and derives new trees from
 * it. NodeParser converts the parsed YAML from the top down, joining merge keys and working out
 * arithmetic that needs no parameters. Applied then settles a document's parameters and has Filled
 * put them in place of each placeholder. Data is never changed once a Node holds it, so copies
 * share it and each change builds a new Data.
 */
#include "bake/core/Node.h"

#include <yaml-cpp/yaml.h>

#include "bake/core/Arithmetic.h"
#include "platform/core/Strings.h"

namespace korvane::bake {

struct Node::Data {
    enum class Kind { Absent, Null, Scalar, List, Map };

    Kind kind = Kind::Absent;
    std::shared_ptr<const std::string> file;
    int line = 0;
    // Negative until InScope sets it.
    int scope = -1;
    /// A scalar's text, or the key that an absent value was looked for under.
    std::string text;
    // Keeps a text from being taken for a number or a boolean: a quoted "12" stays a text in
    // ToJson.
    bool quoted = false;
    std::vector<Node> items;
    std::vector<Entry> entries;

    /// An empty value of another kind, written in the same place.
    Data As(Kind other) const { return {other, file, line, scope}; }
    Data Scalar(std::string newText, bool isQuoted) const {
        return {Kind::Scalar, file, line, scope, std::move(newText), isQuoted};
    }
};

class NodeParser {
public:
    explicit NodeParser(const std::string& file) : file(std::make_shared<const std::string>(file)) {}

    // The line is passed in because a value in a map is reported at the line of its key, not at
    // its own.
    Node Convert(const YAML::Node& yaml, int line) const {
        using Kind = Node::Data::Kind;
        Node::Data data{Kind::Null, file, line};
        // yaml-cpp gives a quoted scalar the tag "!". Filling without parameters works out "= 2 *
        // 3" at once, while "= $width / 2" stays as text until width is known.
        if (yaml.IsScalar()) return Node(data.Scalar(yaml.Scalar(), yaml.Tag() == "!")).FilledScalar({});
        if (yaml.IsMap()) return ConvertMap(yaml, data.As(Kind::Map));
        if (yaml.IsSequence()) data.kind = Kind::List;
        for (const YAML::Node& item : yaml) data.items.push_back(Convert(item, LineOf(item)));
        return Node(std::move(data));
    }

private:
    // yaml-cpp counts lines from 0.
    static int LineOf(const YAML::Node& yaml) { return yaml.Mark().line + 1; }

    Node ConvertMap(const YAML::Node& yaml, Node::Data data) const {
        for (const auto& pair : yaml) {
            const std::string& key = pair.first.Scalar();
            Node value = Convert(pair.second, LineOf(pair.first));
            // Fails at the second of the two, since the value was just converted from there.
            if (std::ranges::count(data.entries, key, &Node::Entry::key)) value.Fail("\"{}\" is written twice", key);
            data.entries.push_back({key, std::move(value)});
        }
        const Node map(std::move(data));
        if (!map["<<"]) return map;
        Node merged;
        // Accepts both one base and a list of them. A later base replaces the entries of an
        // earlier one, and the map's own entries, merged last, replace those of any base.
        for (const Node& base : map["<<"].OneOrMany()) merged = merged.MergedWith(base);
        return merged.MergedWith(map.Without({"<<"}));
    }

    std::shared_ptr<const std::string> file;
};

namespace {

/// "$name" or "${name}" at the start of a text.
struct Placeholder {
    // The text must begin with "$". "${name}.png" gives the name "name" and the length 7, braces
    // included.
    explicit Placeholder(std::string_view text) {
        const bool braced = text.starts_with("${");
        const size_t begin = braced ? 2 : 1;
        size_t end = begin;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
        name = text.substr(begin, end - begin);
        // An unclosed "${name" would count a brace that is not there, so the length stops at the
        // end of the text.
        length = std::min(end + braced, text.size());
    }

    std::string_view name;
    size_t length;
};

// With size given as big, "crate_${size}" becomes "crate_big". A null value leaves nothing in its
// place, and a list or a map fails in Text.
std::string FilledText(std::string_view text, const Node& parameters) {
    std::string result;
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        const Placeholder placeholder(text.substr(dollar));
        const Node value = parameters[placeholder.name];
        result += text.substr(0, dollar);
        if (!value) {
            // An unknown name is copied as written, so that a later call with other parameters can
            // still fill it.
            result += text.substr(dollar, placeholder.length);
        } else if (!value.IsNull()) {
            result += value.Text();
        }
        // Goes on behind the placeholder, so a "$" inside a filled-in value is not filled in turn.
        text.remove_prefix(dollar + placeholder.length);
    }
    return result.append(text);
}

}  // namespace

Node::Node(Data data) : data(std::make_shared<const Data>(std::move(data))) {}

// Lets a default Node, which has no data, be asked like any other.
const Node::Data& Node::Get() const {
    static const Data kAbsent;
    return data ? *data : kAbsent;
}

Node Node::Parse(std::string_view yaml, const std::string& file) {
    try {
        return NodeParser(file).Convert(YAML::Load(std::string(yaml)), 1);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

Node Node::From(const Json& value, const Node& origin) {
    if (value.is_null()) return Node(origin.Get().As(Data::Kind::Null));
    // Marked as quoted so that the string "12" does not come back from ToJson as a number. Numbers
    // and booleans are left unquoted for the opposite reason.
    if (value.is_string()) return Node(origin.Get().Scalar(value.get<std::string>(), true));
    if (value.is_primitive()) return Node(origin.Get().Scalar(value.dump(), false));

    Data data = origin.Get().As(value.is_array() ? Data::Kind::List : Data::Kind::Map);
    for (const auto& member : value.items()) {
        const Node node = From(member.value(), origin);
        value.is_array() ? data.items.push_back(node) : data.entries.push_back({member.key(), node});
    }
    return Node(std::move(data));
}

Node Node::ListOf(std::vector<Node> items, const Node& origin) {
    Data data = origin.Get().As(Data::Kind::List);
    data.items = std::move(items);
    return Node(std::move(data));
}

Node Node::MapOf(std::vector<Entry> entries, const Node& origin) {
    Data data = origin.Get().As(Data::Kind::Map);
    data.entries = std::move(entries);
    return Node(std::move(data));
}

Node::operator bool() const { return Get().kind != Data::Kind::Absent; }
bool Node::IsNull() const { return Get().kind == Data::Kind::Null; }
bool Node::IsScalar() const { return Get().kind == Data::Kind::Scalar; }
bool Node::IsNumber() const { return IsScalar() && !Get().quoted && ParseDouble(Get().text); }
bool Node::IsList() const { return Get().kind == Data::Kind::List; }
bool Node::IsMap() const { return Get().kind == Data::Kind::Map; }
int Node::Count() const { return static_cast<int>(Get().items.size() + Get().entries.size()); }
int Node::Scope() const { return Get().scope; }

Node Node::operator[](std::string_view key) const {
    for (const Entry& entry : Get().entries) {
        if (entry.key == key) return entry.value;
    }
    Data absent = Get().As(Data::Kind::Absent);
    // Text reads the key from here to say what is missing.
    absent.text = key;
    return Node(std::move(absent));
}

Node Node::operator[](int index) const {
    if (index >= 0 && index < std::ssize(Get().items)) return Get().items[index];
    // An index outside the list gives an absent value named from 1: index 3 is reported as "item
    // 4".
    return (*this)[fmt::format("item {}", index + 1)];
}

const std::vector<Node>& Node::Items() const {
    if (IsScalar() || IsMap()) Fail("expected a list");
    static const std::vector<Node> kNone;  // outlives an absent value, which is a temporary
    return IsList() ? Get().items : kNone;
}

const std::vector<Node::Entry>& Node::Entries() const {
    if (IsScalar() || IsList()) Fail("expected a map");
    static const std::vector<Entry> kNone;
    return IsMap() ? Get().entries : kNone;
}

std::vector<Node> Node::OneOrMany() const { return IsScalar() || IsMap() ? std::vector{*this} : Items(); }

// The reference points into the node's data, so some copy of the node must outlive it.
const std::string& Node::Text() const {
    if (!*this) Fail("\"{}\" is missing", Get().text);
    if (!IsScalar()) Fail("expected a text");
    return Get().text;
}

Json Node::ToJson() const {
    if (IsNull()) return nullptr;
    if (IsList() || IsMap()) {
        Json members = IsList() ? Json::array() : Json::object();
        for (const Node& item : Get().items) members.push_back(item.ToJson());
        for (const Entry& entry : Get().entries) members[entry.key] = entry.value.ToJson();
        return members;
    }
    // An absent value also gets this far, and fails here by name.
    const std::string& text = Text();
    if (Get().quoted) return text;
    if (text == "true" || text == "false") return text == "true";
    // Whole numbers are tried first, so that 3 stays an integer and only a text such as 3.5
    // becomes a floating-point number.
    if (const auto whole = ParseInt(text)) return *whole;
    if (const auto number = ParseDouble(text)) return *number;
    return text;
}

void Node::AllowOnly(const std::vector<std::string_view>& keys) const {
    for (const auto& [key, value] : Entries()) {
        if (!std::ranges::count(keys, key)) value.Fail("unknown key \"{}\".{}", key, SuggestionFor(key, keys));
    }
}

// Merges one level only: {a: 1, b: {c: 2}} with {b: {d: 3}} gives {a: 1, b: {d: 3}}. A replaced
// entry keeps its position, and new ones go to the end. The result is reported where the other map
// was written, if it was.
Node Node::MergedWith(const Node& other) const {
    std::vector<Entry> entries = Entries();
    for (const Entry& entry : other.Entries()) {
        const auto same = std::ranges::find(entries, entry.key, &Entry::key);
        same == entries.end() ? entries.push_back(entry) : void(*same = entry);
    }
    return MapOf(std::move(entries), other ? other : *this);
}

Node Node::Without(const std::vector<std::string_view>& keys) const {
    std::vector<Entry> entries = Entries();
    std::erase_if(entries, [&](const Entry& entry) { return std::ranges::count(keys, entry.key); });
    return MapOf(std::move(entries), *this);
}

/// A copy, as `change` leaves it.
template <class Change>
Node Node::Rebuilt(Change change) const {
    // Copies the lists of children but not their contents, which stay shared.
    Data copy = Get();
    change(copy);
    return Node(std::move(copy));
}

Node Node::Filled(const Node& parameters) const {
    if (IsScalar()) return FilledScalar(parameters);
    if (Count() == 0 || parameters.Count() == 0) return *this;
    return Rebuilt([&](Data& copy) {
        for (Node& item : copy.items) item = item.Filled(parameters);
        for (Entry& entry : copy.entries) entry = {FilledText(entry.key, parameters), entry.value.Filled(parameters)};
    });
}

Node Node::FilledScalar(const Node& parameters) const {
    const std::string& written = Get().text;
    if (written.starts_with('$')) {
        const Placeholder placeholder(written);
        // A placeholder that is the whole text gives the value itself, with its kind and its own
        // place: "$size" can become a list. An unknown name falls through and stays as written.
        if (const Node value = parameters[placeholder.name]; value && placeholder.length == written.size())
            return value;
    }
    const std::string text = FilledText(written, parameters);
    // Arithmetic waits while a "$" is left. With width 4, "= $width / 2 + 1" becomes "= 4 / 2 + 1"
    // and then 3. A lone "=" is an ordinary text.
    if (text.size() > 1 && text.starts_with('=') && !Contains(text, "$")) {
        const double result = Check([&] { return Evaluate(std::string_view(text).substr(1)); });
        // Adding 0.0 turns a negative zero into a plain one, which would otherwise be written as
        // "-0".
        return Node(Get().Scalar(fmt::format("{}", result + 0.0), false));
    }
    return text == written ? *this : Node(Get().Scalar(text, Get().quoted));
}

Node Node::Applied(const Node& arguments) const {
    const Node declared = (*this)["params"];
    std::vector<std::string_view> names;
    for (const Entry& entry : declared.Entries()) names.push_back(entry.key);
    // Comes before the early return, so that an argument to a document without parameters fails
    // too.
    arguments.AllowOnly(names);
    if (!declared) return *this;

    // A default may use the parameters before it.
    Node values;
    for (const auto& [name, fallback] : declared.Entries()) {
        const Node given = arguments[name];
        // With the defaults width: 4 and height: $width, the argument width: 6 makes both 6. A
        // null argument counts as given and replaces the default.
        values = values.MergedWith(MapOf({{name, given ? given : fallback.Filled(values)}}, declared));
    }
    return Without({"params"}).Filled(values);
}

std::string Node::Where() const { return Get().file ? fmt::format("{}:{}", *Get().file, Get().line) : "content"; }

Node Node::InScope(int scope) const {
    if (!*this) return *this;
    return Rebuilt([&](Data& copy) {
        // A value that already has a scope keeps it, so the first call to reach a value decides.
        if (copy.scope < 0) copy.scope = scope;
        for (Node& item : copy.items) item = item.InScope(scope);
        for (Entry& entry : copy.entries) entry.value = entry.value.InScope(scope);
    });
}

}  // namespace korvane::bake
