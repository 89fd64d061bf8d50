/*
 * Writes the leading news items as an XML answer, one element per item.
 */
#include "news_answer.h"

#include <algorithm>

#include "answer_writer.h"
#include "status_words.h"

namespace sample_registry {

QByteArray newsAnswer(const std::vector<NewsItem>& news, std::size_t count) {
    AnswerWriter answer("respuestaNoticias");
    answer.text("resultado", QString(kOk));
    answer.start("Noticias");
    // A count beyond the list gives the whole list; a count of zero still leaves an empty Noticias
    // element with an OK result.
    for (std::size_t i = 0; i < std::min(count, news.size()); ++i) {
        answer.start("Noticia");
        answer.text("titulo", news[i].titulo);
        answer.text("fecha", news[i].fecha);
        answer.text("detalle", news[i].detalle);
        answer.end();
    }
    answer.end();
    return answer.finish();
}

}  // namespace sample_registry
