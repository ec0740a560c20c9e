#include "ui/home/oauth_login_context.h"

#include "core/auth/listener_certificate.h"
#include "core/backend/rest_service.h"
#include "core/store/instance_secret_rows.h"
#include "platform/qt_platform_dirs.h"
#include "platform/url_launcher.h"

namespace plexar {
namespace {

std::shared_ptr<UrlLauncher>& browserOverride()
{
    static std::shared_ptr<UrlLauncher> browser;
    return browser;
}

}  // namespace

OAuthLoginContext desktopOAuthLoginContext()
{
    OAuthLoginContext context;
    context.transport = RestService::defaultTransport();
    context.launcher = browserOverride() ? browserOverride() : std::make_shared<QtUrlLauncher>();
    // Asked on the core worker, and only for an https redirect address.
    context.tlsFiles = []() -> Result<ListenerTls> {
        const std::filesystem::path support = qtPlatformDirs().applicationSupport;
        if (support.empty())
            return Error{"No application support folder for the login listener's certificate"};
        return ListenerCertificate::forInstallation(support / "certs", instanceSecretStore());
    };
    return context;
}

void setOAuthBrowser(std::shared_ptr<UrlLauncher> browser)
{
    browserOverride() = std::move(browser);
}

}  // namespace plexar
