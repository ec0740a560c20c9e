#pragma once
// What an open form's service works with: what its record is read and saved with (handed on
// to its repository), the JavaScript engine of its hooks, the form messages its outcomes are
// told in and the user's files its print and export write. They outlive the form.
#include "form/form_record_parts.h"

namespace plexar {

class FileUtils;
class FormMessages;
class JsClient;
class Session;

struct FormServiceParts {
    FormRecordParts record;
    JsClient& javaScript;
    FormMessages& formMessages;
    FileUtils& files;

    // The session's; its services must be installed.
    static FormServiceParts of(Session& session);
};

}  // namespace plexar
