#pragma once
// A value or the text of what went wrong. Operations that can fail for reasons
// outside the program (disk, network, bad input) return this instead of throwing.
#include <concepts>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace plexar {

struct Error {
    std::string text;
};

template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result()
        requires std::same_as<T, std::monostate>
    {}
    Result(T value) : _value(std::move(value)) {}
    Result(Error error) : _value(std::move(error)) {}

    explicit operator bool() const { return _value.index() == 0; }
    bool ok() const { return _value.index() == 0; }

    const T& operator*() const& { return std::get<0>(_value); }
    T& operator*() & { return std::get<0>(_value); }
    T&& operator*() && { return std::get<0>(std::move(_value)); }
    const T* operator->() const { return &std::get<0>(_value); }
    T* operator->() { return &std::get<0>(_value); }

    const std::string& error() const { return std::get<1>(_value).text; }

private:
    std::variant<T, Error> _value;
};

// What `work` gives, or the text of the exception it throws: where a layer that uses
// exceptions inside hands a Result to its callers.
template <class Work>
Result<std::invoke_result_t<Work>> resultOf(Work&& work)
{
    try {
        return std::forward<Work>(work)();
    } catch (const std::exception& failure) {
        return Error{failure.what()};
    }
}

}  // namespace plexar
