#pragma once
// The fixture of a bundled application's end-to-end test: the application installed on a
// fresh home, the service the test plays (a class with a public ServiceServer `server`),
// and the instance the test logs in to it. Every test ends with each request served: an
// address the real service would not know fails the test.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e/bundled_application.h"
#include "e2e/service_server.h"

namespace plexar::test {

template <class Service>
class EndToEndTest : public ::testing::Test {
protected:
    // Installs the application of that catalogue code and starts the service with `serviceArguments`.
    template <class... ServiceArguments>
    explicit EndToEndTest(std::string applicationCode, ServiceArguments&&... serviceArguments)
        : application(std::move(applicationCode)), service(std::forward<ServiceArguments>(serviceArguments)...)
    {
    }

    void TearDown() override { EXPECT_EQ(server.unserved(), std::vector<std::string>{}); }

    BundledApplication application;
    Service service;
    ServiceServer& server = service.server;
    AppInstance instance;
};

}  // namespace plexar::test
