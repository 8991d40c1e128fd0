// One scope guard for the generator's saved state: sets a piece of state
// for the rest of a scope and puts the old value back when the scope ends,
// also when a generation error leaves it by an exception.
#pragma once

#include <utility>

template <typename T>
class ScopedValue {
public:
    ScopedValue(T& place, T value) : place_(place), old_(std::move(place)) { place_ = std::move(value); }
    ~ScopedValue() { place_ = std::move(old_); }

    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& place_;
    T old_;
};
