// Plain http goes only to this machine: which hosts are loopback, and which addresses pass.
#include "util/address_policy.h"

#include <gtest/gtest.h>

#include <string>

namespace plexar {
namespace {

using namespace std::string_literals;

struct AddressCase {
    // A std::string, so that the row with an embedded NUL keeps what follows it. As a plain C
    // string that address would end at the NUL and the part after "@" would not be tested.
    std::string address;
    bool accepted;
};

TEST(AddressPolicy, PlainHttpOnlyToLoopbackLiteralsAndLocalhost)
{
    const AddressCase cases[] = {
        {"https://config.example.com/file.txt", true},
        {"http://127.0.0.1:8080/file.txt", true},
        {"http://127.255.3.9/file.txt", true},
        {"http://localhost/file.txt", true},
        {"http://LOCALHOST:1/file.txt", true},
        {"http://[::1]:8080/file.txt", true},
        {"http://127.attacker.example/file.txt", false},
        {"http://127.0.0.1.attacker.example/file.txt", false},
        {"http://127.0.0.1.nip.io/file.txt", false},
        {"http://127.1/file.txt", false},              // another reader takes it for 127.0.0.1
        {"http://0177.0.0.1/file.txt", false},         // or octal
        {"http://127.0.0.256/file.txt", false},
        {"http://128.0.0.1/file.txt", false},
        {"http://localhost.attacker.example/file.txt", false},
        {"http://[::2]/file.txt", false},
        {"http://attacker.example\0@127.0.0.1/file.txt"s, false},
        {"http://config.example.com/file.txt", false},
    };
    for (const auto& [address, accepted] : cases)
        EXPECT_EQ(checkHttpsOrLoopback(address).ok(), accepted) << address;
}

}  // namespace
}  // namespace plexar
