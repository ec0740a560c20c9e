#include "ui/home/oauth_login_context.h"

#include "core/auth/listener_certificate.h"
#include "core/backend/rest_service.h"
#include "core/definition/instance_secret_rows.h"
#include "core/platform/core_services.h"
#include "core/session/current_session.h"
#include "core/session/session.h"

namespace plexar {

OAuthLoginContext desktopOAuthLoginContext()
{
    OAuthLoginContext context;
    context.transport = currentSession().services().transport;
    context.launcher = currentSession().services().urlLauncher;
    // Asked on the core worker, and only for an https redirect address.
    context.tlsFiles = []() -> Result<ListenerTls> {
        const std::filesystem::path support = currentSession().services().dirs.applicationSupport;
        if (support.empty())
            return Error{"No application support folder for the login listener's certificate"};
        return ListenerCertificate::forInstallation(support / "certs", instanceSecretStore());
    };
    return context;
}

}  // namespace plexar
