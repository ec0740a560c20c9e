#pragma once
// An address a service's answer names for one of its records (a Location header, an
// OData id, a self link, a record's metadata uri) is the service's word, not the
// program's: a record is addressed there only when the address is one the instance
// reaches, a well-formed absolute address under the instance's service root (its host
// name with the path it holds, "https://api.example.com/v2.0/tenant/production/api/v2.0").
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "definition/app_instance.h"
#include "util/result.h"

namespace plexar {

// The address as the program takes it: without user information and fragment. Fails,
// saying why in words that begin "the address …", for an address that holds a blank, a
// control character or any other character no address holds; one that is no absolute
// http or https address ("httpp.example/x", a relative path); one the transport would
// read otherwise; one whose path holds a "." or ".." segment, escaped or not; one on
// another scheme, host or port than the instance's, or whose path lies outside the
// root's; and for an instance without a host.
Result<std::string> answeredRecordAddress(std::string_view address, const AppInstance& instance);

// The first of the candidates, in order, that answeredRecordAddress takes, as it takes
// it; empty candidates are skipped. None when every candidate is empty; the refusal of
// the first one refused when none is taken.
Result<std::optional<std::string>> firstAnsweredRecordAddress(std::initializer_list<std::string_view> candidates,
                                                              const AppInstance& instance);

}  // namespace plexar
