#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Fault.h"

namespace korvane {

/// The vector of game code: counted in `int`, and an index out of range throws a `Fault`.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }
    bool Contains(const T& item) const { return std::find(this->begin(), this->end(), item) != this->end(); }

    decltype(auto) operator[](int index) { return std::vector<T>::operator[](Checked(index)); }
    decltype(auto) operator[](int index) const { return std::vector<T>::operator[](Checked(index)); }

private:
    size_t Checked(int index) const {
        if (!HasIndex(index)) throw Fault("index {} is outside a list of {}", index, Count());
        return static_cast<size_t>(index);
    }
};

}  // namespace korvane
