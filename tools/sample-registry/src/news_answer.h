#pragma once

#include <QByteArray>
#include <vector>

#include "records.h"

namespace sample_registry {

// `noticia/buscar`: the first `count` items inside `Noticias`.
QByteArray newsAnswer(const std::vector<NewsItem>& news, std::size_t count);

}  // namespace sample_registry
