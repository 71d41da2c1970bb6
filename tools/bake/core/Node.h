#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Fields.h"

namespace korvane::bake {

/// A mistake in the content. Its text begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a content file that knows where it was written. It never changes, and is cheap to copy.
class Node {
public:
    struct Entry;

    /// An absent value: false, with no items and no entries.
    Node() = default;

    /// Refuses duplicate keys. Anchors and aliases work, and so does the merge key `<<`.
    static Node Parse(std::string_view yaml, const std::string& file);
    /// A value that the baker made up, reported as written where `origin` was.
    static Node From(const Json& value, const Node& origin);
    static Node ListOf(std::vector<Node> items, const Node& origin);
    static Node MapOf(std::vector<Entry> entries, const Node& origin);

    /// Whether it was written at all; `~` counts as written.
    explicit operator bool() const;
    bool IsNull() const;
    bool IsScalar() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsMap() const;

    /// Absent when the map lacks the key; a failure of the absent value names the key and the map's line.
    Node operator[](std::string_view key) const;
    Node operator[](int index) const;
    /// Of a list or a map.
    int Count() const;
    /// Each fails on a value of the other kind, and is empty for one that is absent or null.
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;
    /// The items of a list, or else the value alone.
    std::vector<Node> OneOrMany() const;

    /// A scalar as it was written.
    const std::string& Text() const;
    /// As any type that a field may have: `node["size"].As<Vec3>()`.
    template <class T>
    T As() const {
        return Check([&] { return FromJson<T>(ToJson()); });
    }
    template <class T>
    T Or(T fallback) const {
        return *this ? As<T>() : fallback;
    }
    Json ToJson() const;

    /// Fails on any other key.
    void AllowOnly(const std::vector<std::string_view>& keys) const;
    /// This map with the entries of `other` added or put in their place.
    Node MergedWith(const Node& other) const;
    Node Without(const std::vector<std::string_view>& keys) const;

    /// With each `$name` of the map `parameters` filled in: the value itself where it stands alone, its text where
    /// `$name` or `${name}` is part of a text or a key. A text that begins with `=` is arithmetic (`= $width / 2 + 1`),
    /// worked out once no `$name` is left in it. Other names stay as they are.
    Node Filled(const Node& parameters) const;
    /// This document without its `params`, filled with those defaults and with `arguments`, which may be absent.
    /// Fails on an argument that is no parameter.
    Node Applied(const Node& arguments) const;

    /// "content/scenes/Prison.yaml:12"
    std::string Where() const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) const {
        throw ContentError(Where() + ": " + fmt::vformat(reason, fmt::make_format_args(args...)));
    }

    /// Runs `work`, and turns a `Fault` that it throws into a failure at this value.
    template <class Work>
    auto Check(Work&& work) const {
        try {
            return work();
        } catch (const Fault& fault) {
            Fail("{}", fault.what());
        }
    }

    /// Which copy of a template the value was written in; the scene format looks up references from there.
    int Scope() const;
    /// With `scope` given to every value that has none yet.
    Node InScope(int scope) const;

private:
    struct Data;
    friend class NodeParser;

    explicit Node(Data data);
    const Data& Get() const;
    template <class Change>
    Node Rebuilt(Change change) const;
    Node FilledScalar(const Node& parameters) const;

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    std::string key;
    Node value;
};

}  // namespace korvane::bake
