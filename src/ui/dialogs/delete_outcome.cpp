/*
 * Turns the result of a delete into the text shown to the user, working from the outermost failure
 * inwards to the HTTP status.
 */
#include "ui/dialogs/delete_outcome.h"

namespace plexar {
namespace {

const QString kServerSaid = QStringLiteral("\n\nMessage received from server : ");

QString serverMessage(const HttpResponse& response)
{
    // An empty body is replaced by the status, such as "HTTP 204", so the heading is always
    // followed by something.
    return response.body.empty() ? QStringLiteral("HTTP %1").arg(response.statusCode)
                                 : QString::fromStdString(response.body);
}

}  // namespace

QString deleteOutcomeText(const RestAnswer& answer)
{
    // The answer has two layers: without the outer one there is only an error text, without the
    // inner one no response. Each test guards the dereference after it.
    if (!answer)
        return QStringLiteral("Delete request failed.\n\n") + QString::fromStdString(answer.error());
    if (!*answer)
        return QStringLiteral("Delete request failed.\n\nNo message received from server.");
    const HttpResponse& response = **answer;
    if (response.isSuccess())
        return QStringLiteral("Delete request is complete.") + kServerSaid + serverMessage(response);
    return QStringLiteral("Delete request failed with status %1.").arg(response.statusCode) + kServerSaid
           + serverMessage(response);
}

QString deleteWithoutInstanceText()
{
    return QStringLiteral("Delete request failed.\n\nCan't delete the selected entity");
}

}  // namespace plexar
