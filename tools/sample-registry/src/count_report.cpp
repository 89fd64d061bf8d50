#include "count_report.h"

#include <map>

#include "answer_writer.h"
#include "code_tables.h"
#include "status_words.h"

namespace sample_registry {

namespace {

// Rows in the order of the code table, skipping categories without any.
CountReport reportFrom(const std::map<int, int>& countsByCode,
                       const std::vector<CodedName>& table) {
    CountReport report;
    for (const auto& entry : table) {
        const auto found = countsByCode.find(entry.code);
        if (found == countsByCode.end()) continue;
        report.rows.push_back({" " + entry.name, found->second});
        report.total += found->second;
    }
    return report;
}

}  // namespace

CountReport countByTypology(const Dataset& data, const std::vector<std::size_t>& rows) {
    std::map<int, int> counts;
    for (std::size_t row : rows) ++counts[data.establishments[row].typologyCode];
    return reportFrom(counts, typologies());
}

CountReport countLicencesByProfession(const Dataset& data, const std::vector<std::size_t>& rows,
                                      const ProfessionalQuery& query) {
    std::map<int, int> counts;
    for (std::size_t row : rows) {
        for (const auto& licence : data.professionals[row].matriculas) {
            if (matches(licence, query)) ++counts[licence.professionCode];
        }
    }
    return reportFrom(counts, professions());
}

QByteArray countReportAnswer(const CountReport& report) {
    AnswerWriter answer("respuestaCantidades");
    answer.text("resultado", QString(report.total > 0 ? kOk : kNotFound));
    answer.start("ItemList");
    for (const auto& row : report.rows) {
        answer.start("item");
        answer.text("descripcion", row.descripcion);
        answer.number("cantidad", row.cantidad);
        answer.text("porcentaje", QString::number(100.0 * row.cantidad / report.total, 'f', 2));
        answer.end();
    }
    answer.end();
    answer.number("cantidadTotal", report.total);
    return answer.finish();
}

}  // namespace sample_registry
