#pragma once

#include <QUrl>
#include <optional>
#include <string>

namespace zv::engine::qt {

// The file: address of a page of the resources' assets/ folder with its query as given. Only a
// relative path that stays inside assets/ and names an existing file is accepted: no "..", no
// absolute path, nothing that a link would take outside.
std::optional<QUrl> webPageAddress(const std::string& resourceRoot, const std::string& page,
                                   const std::string& query);

}  // namespace zv::engine::qt
