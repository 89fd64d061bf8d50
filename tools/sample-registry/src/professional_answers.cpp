/*
 * Turns row positions into the XML body of the professional listing: a result word and a row count
 * first, then one nested element per row with its licences. The rows index `data.professionals`
 * directly, so they must come from a search over the same dataset. A position that occurs twice is
 * written and counted twice.
 */
#include "professional_answers.h"

#include "answer_writer.h"
#include "status_words.h"

namespace sample_registry {

QByteArray professionalListAnswer(const Dataset& data, const std::vector<std::size_t>& rows) {
    AnswerWriter answer("respuestaProfesionales");
    answer.text("resultado", QString(rows.empty() ? kNotFound : kOk));
    answer.number("cantidadDeResultados", static_cast<qsizetype>(rows.size()));
    // With no rows the list element is left out altogether, not sent empty.
    if (!rows.empty()) {
        answer.start("profesionales");
        for (std::size_t row : rows) {
            const Professional& p = data.professionals[row];
            answer.start("profesional");
            answer.text("apellido", p.apellido);
            answer.text("nombre", p.nombre);
            answer.text("codigo", p.codigo);
            answer.text("tipoDocumento", p.tipoDocumento);
            answer.text("numeroDocumento", p.numeroDocumento);
            answer.start("matriculas");
            for (const auto& licence : p.matriculas) {
                answer.start("matricula");
                answer.text("profesion", licence.profesion);
                answer.text("matricula", licence.matricula);
                answer.text("jurisdiccion", licence.jurisdiccion);
                answer.text("estado", licence.estado);
                answer.end();
            }
            // Closes `matriculas`; the next call closes `profesional`.
            answer.end();
            answer.end();
        }
        answer.end();
    }
    return answer.finish();
}

}  // namespace sample_registry
