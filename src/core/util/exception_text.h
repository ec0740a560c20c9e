#pragma once
// The text of the exception in flight, for the places that turn it into a report or an
// error state. Call only inside a catch block.
#include <exception>
#include <string>
#include <string_view>

namespace plexar {

// what() of a standard exception; `unknown` for anything else thrown.
inline std::string exceptionInFlightText(std::string_view unknown)
{
    try {
        throw;
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return std::string(unknown);
    }
}

}  // namespace plexar
