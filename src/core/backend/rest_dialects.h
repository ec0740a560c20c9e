#pragma once
// The makers of the REST dialects, one per client class; RestService::create picks
// among them by the instance's type. Each is defined in its dialect's own .cpp file.
#include <memory>

#include "backend/http_transport.h"
#include "backend/rest_service.h"
#include "definition/app_instance.h"

namespace plexar {

class OracleCloudRest;
class OracleCloudSimilarRest;
class ExternalRest;
class SapCloudRest;
class MsDynamicsRest;
class QuickBooksRest;
class SalesForceRest;
class ServiceNowRest;

std::unique_ptr<RestService> makeOracleCloudRest(AppInstance instance, std::shared_ptr<HttpTransport> transport);
std::unique_ptr<RestService> makeOracleCloudSimilarRest(AppInstance instance,
                                                        std::shared_ptr<HttpTransport> transport);
std::unique_ptr<RestService> makeExternalRest(AppInstance instance, std::shared_ptr<HttpTransport> transport);
std::unique_ptr<RestService> makeSapCloudRest(AppInstance instance, std::shared_ptr<HttpTransport> transport);
std::unique_ptr<RestService> makeMsDynamicsRest(AppInstance instance, std::shared_ptr<HttpTransport> transport);
std::unique_ptr<RestService> makeQuickBooksRest(AppInstance instance, std::shared_ptr<HttpTransport> transport);
std::unique_ptr<RestService> makeSalesForceRest(AppInstance instance, std::shared_ptr<HttpTransport> transport);
std::unique_ptr<RestService> makeServiceNowRest(AppInstance instance, std::shared_ptr<HttpTransport> transport);

}  // namespace plexar
