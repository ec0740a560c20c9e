/*
 * Gathers from the session's services what an OAuth login on the desktop needs. The certificate
 * step is handed over as a function with its own copies of the folder and the secrets pointer, so
 * nothing is fetched until it is called.
 */
#include "ui/home/oauth_login_context.h"

#include "core/auth/listener_certificate.h"
#include "core/backend/rest_service.h"
#include "core/definition/instance_secret_rows.h"
#include "core/services/core_services.h"
#include "core/services/secret_store.h"
#include "core/session/session.h"

namespace plexar {

OAuthLoginContext desktopOAuthLoginContext(Session& session)
{
    const CoreServices& services = session.services();
    OAuthLoginContext context;
    context.transport = services.transport;
    context.launcher = services.urlLauncher;
    context.log = services.log;
    context.clock = [&session] { return session.now(); };  // the client lives in the session
    if (!services.dirs.applicationSupport.empty())
        context.pageFolder = LaunchPage::folderIn(services.dirs.applicationSupport);
    // Asked on the core worker, and only for an https redirect address.
    context.tlsFiles = [support = services.dirs.applicationSupport,
                        secrets = services.secrets]() -> Result<ListenerTls> {
        // Without this check an empty folder would give the relative path "certs", which resolves
        // against the working directory.
        if (support.empty())
            return Error{"No application support folder for the login listener's certificate"};
        return ListenerCertificate::forInstallation(support / "certs", *secrets);
    };
    return context;
}

}  // namespace plexar
