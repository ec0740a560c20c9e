#pragma once
// Configuration files as the program reads them: the Base64 text of the GZIP of their JSON.
#include <string>
#include <string_view>

#include "util/base64.h"
#include "util/gzip.h"
#include "util/json.h"

namespace plexar::test {

inline std::string encodedFile(std::string_view content)
{
    return encodeBase64(*gzipCompress(content));
}

inline std::string fileText(const Json& object)
{
    return encodedFile(object.dump());
}

}  // namespace plexar::test
