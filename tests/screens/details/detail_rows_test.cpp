// The views' rows, from fixture records, as they are on show.
#include <gtest/gtest.h>

#include "shell/texts/register_titles.h"
#include "tests/screens/details/detail_fixture.h"
#include "tests/screens/details/records.h"

namespace zv::screens::test_support {
namespace {

using shell::RegistryTag;
using Lines = std::vector<std::string>;

// The title part comes from the shell's own text constant, so the expected row follows a change of
// that title; the text around it is fixed here.
const std::string kKerpa =
    "Registro de " + std::string(shell::texts::kKerpaRegisterTitle) + " (KERPA): SI";

// One parameter of the suite. The name becomes part of the test's name, so it must be unique among
// the cases and hold no blanks or punctuation.
struct RowsCase {
    const char* name;
    RegistryTag tag;
    std::string xml;
    Lines rows;  // the text of each row, in order
};

// Puts the fields under one root element. The inner text goes in as it is, so it must already be
// well-formed XML.
std::string establishmentWith(const std::string& inner) {
    return "<establecimiento>" + inner + "</establecimiento>";
}

// GoogleTest evaluates this list when it registers the tests, after constants such as kKerpa are
// built. The expected texts also pin what missing values do: a phone without a type keeps its dash
// ("Teléfono 2:  - 0387-4310001"), an address without a postal code still shows "Código Postal:",
// and a professional without a first name or document number loses those rows whole. The rows are
// joined lines, so a licence's four lines read here as one text.
std::vector<RowsCase> rowsCases() {
    return {
        {"FullEstablishment",
         RegistryTag::Tirva,
         kFullEstablishment,
         {"HOSPITAL SAN ROQUE",
          "Capital - Salta",
          "DATOS GENERALES",
          "Código: 10180012345678",
          "GLN: 7798000000012",
          "Tipología: ESCIG",
          "Categorización: Alta complejidad",
          "Dependencia: Provincial",
          "Orígen del Financiamiento : Publico",
          "CUIT: 30-12345678-9",
          "UBICACIÓN",
          "Región Sanitaria: Region II",
          "Direccion: AV. BELGRANO 850",
          "Código Postal: 4400",
          "Localidad: SALTA",
          "Departamento: Capital",
          "Provincia: Salta",
          "Teléfono 1: Conmutador - 0387-4310000",
          "Teléfono 2:  - 0387-4310001",
          "Teléfono 3:  -",
          "Teléfono 4: Fax - 0387-4310002",
          "PARTICIPACIONES",
          kKerpa,
          "Programa Caspul: NO",
          "Plan Sorvo: SI",
          "Programa Brávidos: NO",
          "Sistema Nacional de Vigilancia de la Salud: SI",
          "Red de Directores de Hospitales: NO",
          "Red vacunatorios PELUNA: SI",
          "Red de establecimientos de cardiopatías congénitas: NO",
          "Sistema Nacional de Sangre: SI",
          "Unidad centinela registro MONDRA: NO"}},
        {"EmptyEstablishment",
         RegistryTag::GeoTirva,
         "<establecimiento/>",
         {"DATOS GENERALES", "UBICACIÓN", "PARTICIPACIONES"}},
        {"DeptoWithoutProvince",
         RegistryTag::Halvik,
         establishmentWith("<depto>Oran</depto><domicilio><direccion>X 1</direccion></domicilio>"
                           "<participaciones/>"),
         {"DATOS GENERALES", "UBICACIÓN", "Direccion: X 1", "Código Postal:", "Departamento: Oran",
          "PARTICIPACIONES"}},
        {"PharmacyRowsOnly",
         RegistryTag::Quibo,
         kFullPharmacy,
         {"FARMACIA CENTRAL", "CORDOBA", "Tipología: Farmacia", "Categoría de Tipología: Oficinal",
          "Dependencia: Privada", "UBICACIÓN", "Direccion: SAN MARTIN 10", "Código Postal: 5000",
          "Departamento: Capital", "Provincia: Cordoba", "Teléfono 1: Fijo - 0351-4000000",
          "Teléfono 4: Movil - 0351-15000000"}},
        {"DrugstoreAddsFunding",
         RegistryTag::Dunek,
         kFullPharmacy,
         {"FARMACIA CENTRAL", "CORDOBA", "Tipología: Farmacia", "Categoría de Tipología: Oficinal",
          "Dependencia: Privada", "Origen del Financiamiento: Privado", "UBICACIÓN",
          "Direccion: SAN MARTIN 10", "Código Postal: 5000", "Departamento: Capital",
          "Provincia: Cordoba", "Teléfono 1: Fijo - 0351-4000000",
          "Teléfono 4: Movil - 0351-15000000"}},
        {"MinistryShowsItsLocalityTwice",
         RegistryTag::Ministerio,
         kFullMinistry,
         {"MINISTERIO DE SALUD DE JUJUY", "SAN SALVADOR", "Ministro de Salud: Dra. Ana Paz",
          "UBICACIÓN", "Direccion: INDEPENDENCIA 500", "Código Postal:", "Localidad: SAN SALVADOR",
          "Provincia: Jujuy", "Teléfono 1: Fijo - 0388-4000000"}},
        {"EmptyMinistry", RegistryTag::Ministerio, "<ministerio/>", {"UBICACIÓN"}},
        {"ProfessionalWithOneLicence",
         RegistryTag::Moldek,
         "<profesional><apellido>PEREZ</apellido><nombre>juan</nombre><codigo>77</codigo>"
         "<tipoDocumento>DNI</tipoDocumento><numeroDocumento>20111222</numeroDocumento>"
         "<matriculas><matricula><profesion>Medico</profesion><matricula>M-1</matricula>"
         "<jurisdiccion>Salta</jurisdiccion><estado>Activa</estado></matricula></matriculas>"
         "</profesional>",
         {"PEREZ, juan", "Codigo: 77", "Documento: DNI - 20111222", "MATRICULA",
          "Profesion: Medico Matricula: M-1 Jurisdiccion: Salta Estado: Activa"}},
        {"ProfessionalWithoutNameOrDocumentNumber",
         RegistryTag::Moldek,
         "<profesional><apellido>PEREZ</apellido><codigo>77</codigo>"
         "<tipoDocumento>DNI</tipoDocumento><matriculas/></profesional>",
         {"Codigo: 77", "MATRICULA"}},
    };
}

// Serves both the parameterised test and the plain ones below. GetParam() may be called in the
// TEST_P body alone; a TEST_F has no parameter to give.
class DetailRows : public DetailFixture, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(DetailRows, ShowsTheRecordsRowsInOrderWithTheirLabels) {
    const auto& c = GetParam();
    auto& screen = openDetail(c.tag, recordOf(c.xml));
    // Fatal, because front() on an empty list is undefined behaviour.
    ASSERT_FALSE(screen.views().empty());
    const auto& general = *screen.views().front();
    EXPECT_EQ(general.alpha(), 1);
    // Compares the whole list, so a missing, extra or swapped row fails as well as a wrong text.
    // Where a text wraps does not matter here.
    EXPECT_EQ(rowTexts(general), c.rows);
}

// The generator turns the case's name into the suffix, so a single case can be picked with a
// filter such as *EmptyMinistry.
INSTANTIATE_TEST_SUITE_P(Records, DetailRows, ::testing::ValuesIn(rowsCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The gap after a text: from the bottom of its lines to the top of the next text.
double spaceBetween(const ShownRow& above, const ShownRow& below) {
    // The height is added to textTop and not to y, since the text starts below the element's
    // origin: with y 0, textTop 10 and a height of 20, the text ends at 30.
    return below.textTop - (above.textTop + above.height);
}

// The expected gaps fit a heading that adds 15 to whatever the row above leaves: 0 + 15 after a
// closing row such as CUIT, 5 + 15 after an ordinary one such as Localidad.
TEST_F(DetailRows, HeadingsStandFifteenBelowAClosingRowAndTwentyBelowAnyOther) {
    auto& screen = openDetail(RegistryTag::Tirva, recordOf(kFullEstablishment));
    // The rows are copies of texts and numbers, so they stay valid when a second screen is opened
    // further down.
    const auto rows = rowsOf(*screen.views().front());
    // Finds the first row that begins with the text, so "Código:" with its colon does not match
    // "Código Postal:".
    auto at = [&](const std::string& start) {
        for (const auto& row : rows) {
            if (row.text().rfind(start, 0) == 0) return row;
        }
        // ASSERT macros cannot be used in a lambda that returns a value. The failure is recorded
        // and an empty row returned, so the remaining checks still run.
        ADD_FAILURE() << start;
        return ShownRow{};
    };
    EXPECT_NEAR(at("HOSPITAL").y, 0, 1e-9);
    EXPECT_NEAR(at("HOSPITAL").textTop, 10, 1e-9);  // a text stands 10 below its row
    EXPECT_NEAR(spaceBetween(at("HOSPITAL"), at("Capital - Salta")), 5, 1e-9);
    EXPECT_NEAR(spaceBetween(at("Capital - Salta"), at("DATOS GENERALES")), 15, 1e-9);
    EXPECT_NEAR(spaceBetween(at("DATOS GENERALES"), at("Código:")), 5, 1e-9);
    EXPECT_NEAR(spaceBetween(at("CUIT"), at("UBICACIÓN")), 15, 1e-9);
    EXPECT_NEAR(spaceBetween(at("Teléfono 4"), at("PARTICIPACIONES")), 15, 1e-9);

    // Without the opening rows the first heading stands at 15; after a row with a gap of 5 a
    // heading stands 20 below it.
    auto& bare =
        openDetail(RegistryTag::Peluna, recordOf(establishmentWith("<cuit>1</cuit>"
                                                                   "<localidad>L</localidad>")));
    const auto few = rowsOf(*bare.views().front());
    // The two fields give five rows: DATOS GENERALES, CUIT, UBICACIÓN, Localidad, PARTICIPACIONES.
    // The fixed indices below rely on that count.
    ASSERT_EQ(few.size(), 5u);
    EXPECT_NEAR(few[0].y, 15, 1e-9);
    EXPECT_NEAR(spaceBetween(few[0], few[1]), 5, 1e-9);   // DATOS GENERALES, CUIT
    EXPECT_NEAR(spaceBetween(few[1], few[2]), 15, 1e-9);  // CUIT, UBICACIÓN
    EXPECT_NEAR(spaceBetween(few[3], few[4]), 20, 1e-9);  // Localidad, PARTICIPACIONES
    // The backing spans the rows.
    const auto& view = *bare.views().front();
    // Child 0 is the backing, which rowsOf skips by starting at 1. It must end exactly at the
    // bottom of the last text, with no margin after it.
    EXPECT_NEAR(view.child(0)->height(), few.back().textTop + few.back().height, 1e-9);
    EXPECT_NEAR(view.child(0)->width(), state->screenWidth, 1e-9);
}

TEST_F(DetailRows, ALongWrappedNameMovesEveryRowBelowItAndValuesAreRepaired) {
    // Í and Ñ are written here as UTF-8 encoded twice: the two bytes of Í, C3 8D, have each been
    // encoded again. The view must show the single letters. A hex escape takes in all hex digits
    // that follow, so the letter after one must not be A to F.
    const std::string longName =
        "HOSPITAL PROVINCIAL DE AGUDOS Y CL\xC3\x83\xC2\x8DNICAS DEL SE\xC3\x83\xC2\x91OR "
        "DEL MILAGRO DE LA CIUDAD DE SALTA";
    // Measured at once, before the next openDetail changes the current screen.
    auto shortRows =
        rowsOf(*openDetail(RegistryTag::Tirva, recordOf(kFullEstablishment)).views().front());
    std::string xml = kFullEstablishment;
    // 18 is the length of "HOSPITAL SAN ROQUE". Should the fixture's name change, find() gives
    // npos and replace() throws.
    xml.replace(xml.find("HOSPITAL SAN ROQUE"), 18, longName);
    auto longRows = rowsOf(*openDetail(RegistryTag::Tirva, recordOf(xml)).views().front());
    // The longer name must add lines to its row, not rows to the view; otherwise the rows could
    // not be compared by index.
    ASSERT_EQ(shortRows.size(), longRows.size());
    ASSERT_GE(longRows[0].lines.size(), 3u);
    // text() joins the wrapped lines with blanks, so the phrase is found even where a line breaks
    // inside it.
    EXPECT_NE(longRows[0].text().find("CLÍNICAS DEL SEÑOR"), std::string::npos);
    const double moved = longRows[0].height - shortRows[0].height;
    EXPECT_GT(moved, 0);
    // Starts at 1: row 0 is the one that grew. If it became 40 taller, each row below must stand
    // 40 lower, with the gaps between them unchanged.
    for (std::size_t i = 1; i < longRows.size(); ++i) {
        EXPECT_NEAR(longRows[i].y - shortRows[i].y, moved, 1e-9) << longRows[i].text();
    }
}

TEST_F(DetailRows, LicencesShowFourLinesEachTenApartSingleOrRepeated) {
    // The percent sign is the place of the licence's number. The inner matricula, the number
    // itself, has the same name as the element around it, and the state is left empty to show that
    // its line stays.
    const std::string licence =
        "<matricula><profesion>Medico</profesion><matricula>M-%</matricula>"
        "<jurisdiccion>Salta</jurisdiccion><estado></estado></matricula>";
    auto withLicences = [&](int n) {
        std::string xml = "<profesional><apellido>A</apellido><nombre>B</nombre><matriculas>";
        for (int i = 1; i <= n; ++i) {
            std::string one = licence;
            one.replace(one.find('%'), 1, std::to_string(i));
            xml += one;
        }
        return recordOf(xml + "</matriculas></profesional>");
    };
    // One licence and several are both tried, because a single element and a repeated one may read
    // differently from the XML.
    for (int n : {1, 3}) {
        auto& screen = openDetail(RegistryTag::Moldek, withLicences(n));
        const auto rows = rowsOf(*screen.views().front());
        // The two rows before the licences are the name and the MATRICULA heading; the record has
        // no code and no document, so nothing else comes between.
        ASSERT_EQ(rows.size(), 2u + n) << n;
        for (int i = 0; i < n; ++i) {
            const auto& row = rows[2 + i];
            // Compares lines and not the joined text, so the breaks count too: one label to a
            // line, with "Estado:" kept although it has no value.
            EXPECT_EQ(row.lines,
                      (Lines{"Profesion: Medico", "Matricula: M-" + std::to_string(i + 1),
                             "Jurisdiccion: Salta", "Estado:"}));
            if (i > 0) {
                // The row just before this one: for the second licence (i = 1) that is rows[2],
                // the first licence.
                const auto& above = rows[1 + i];
                EXPECT_NEAR(row.textTop - (above.textTop + above.height), 10, 1e-9);
            }
        }
    }
    EXPECT_EQ(detail()->tabBar(), nullptr);  // the professional's screen has no tabs
}

}  // namespace
}  // namespace zv::screens::test_support
