/*
 * Supplies XML answers as text, which the detail tests turn into records with recordOf, either
 * whole or after editing a copy. The constants are inline, so several test sources can include the
 * header and share one object for each. Some tests find a passage by its exact spelling and
 * replace a counted number of characters, such as the 16 of "FARMACIA CENTRAL", so a changed value
 * can break the edit as well as the expectation. The gaps matter as much as the values, because an
 * absent element and an empty one can give different results.
 */
#pragma once

#include <string>

namespace zv::screens::test_support {

// Answers of the record lookups, as the registry sends them.

inline const std::string kFullEstablishment = R"(<establecimiento>
<resultado>OK</resultado>
<nombre>HOSPITAL SAN ROQUE</nombre>
<codigo>10180012345678</codigo>
<gln>7798000000012</gln>
<tipologia>ESCIG</tipologia>
<categoriaDeLaTipologia>Alta complejidad</categoriaDeLaTipologia>
<dependencia>Provincial</dependencia>
<origenDelFinanciamiento>Publico</origenDelFinanciamiento>
<cuit>30-12345678-9</cuit>
<regionSanitaria>Region II</regionSanitaria>
<domicilio><direccion>AV. BELGRANO 850</direccion><codigoPostal>4400</codigoPostal></domicilio>
<localidad>SALTA</localidad>
<depto>Capital</depto>
<provincia>Salta</provincia>
<telefono1><tipo>Conmutador</tipo><numero>0387-4310000</numero></telefono1>
<telefono2><numero>0387-4310001</numero></telefono2>
<telefono3></telefono3>
<telefono4><tipo>Fax</tipo><numero>0387-4310002</numero></telefono4>
<participaciones>
<registroKERPA>SI</registroKERPA><programaCaspul>NO</programaCaspul><planSorvo>SI</planSorvo>
<programaBravidos>NO</programaBravidos><sistemaNacionalVigilanciaSalud>SI</sistemaNacionalVigilanciaSalud>
<redDirectoresHospitales>NO</redDirectoresHospitales><redPELUNA>SI</redPELUNA>
<redEstablecimientosCCC>NO</redEstablecimientosCCC><sistemaNacionalSangre>SI</sistemaNacionalSangre>
<registroMONDRA>NO</registroMONDRA><otroFlag>SI</otroFlag>
</participaciones>
<coordenadasDeMapa><latitud>-24.7859</latitud><longitud>-65.4117</longitud><nivelZoom>16</nivelZoom></coordenadasDeMapa>
</establecimiento>)";

// There is no zoom element, so the map query falls back to 15. The second and third telephones are
// absent, whereas the establishment above has an empty third one.
inline const std::string kFullPharmacy = R"(<farmacia>
<resultado>OK</resultado>
<nombre>FARMACIA CENTRAL</nombre>
<localidad>CORDOBA</localidad>
<tipologia>Farmacia</tipologia>
<categoriaTipologia>Oficinal</categoriaTipologia>
<dependencia>Privada</dependencia>
<origenDelFinanciamiento>Privado</origenDelFinanciamiento>
<ministroDeSalud>Nadie</ministroDeSalud>
<domicilio><direccion>SAN MARTIN 10</direccion><codigoPostal>5000</codigoPostal></domicilio>
<depto>Capital</depto>
<provincia>Cordoba</provincia>
<telefono1><tipo>Fijo</tipo><numero>0351-4000000</numero></telefono1>
<telefono4><tipo>Movil</tipo><numero>0351-15000000</numero></telefono4>
<coordenadasDeMapa><latitud>-31.41</latitud><longitud>-64.18</longitud></coordenadasDeMapa>
</farmacia>)";

// The zoom element is present but empty, which gives "zoom=$$" and not the default of 15. The
// status is "NO_ERROR" where the other samples say "OK". Two fields hold "No se muestra", so their
// text is easy to spot if it turns up in a row.
inline const std::string kFullMinistry = R"(<ministerio>
<resultado>NO_ERROR</resultado>
<nombre>MINISTERIO DE SALUD DE JUJUY</nombre>
<localidad>SAN SALVADOR</localidad>
<ministroDeSalud>Dra. Ana Paz</ministroDeSalud>
<tipologia>No se muestra</tipologia>
<depto>No se muestra</depto>
<domicilio><direccion>INDEPENDENCIA 500</direccion></domicilio>
<provincia>Jujuy</provincia>
<telefono1><tipo>Fijo</tipo><numero>0388-4000000</numero></telefono1>
<coordenadasDeMapa><latitud>-24.18</latitud><longitud>-65.30</longitud><nivelZoom></nivelZoom></coordenadasDeMapa>
</ministerio>)";

// Availability comes as "SI", as "si" and not at all, with a second "SI" at the end, so a reader
// that stops early or treats case differently gives another list.
inline const std::string kServices = R"(<x><prestaciones>
<prestacion><nombre>Cardiologia</nombre><disponible>SI</disponible></prestacion>
<prestacion><nombre>Dermatologia</nombre><disponible>si</disponible></prestacion>
<prestacion><nombre>Guardia</nombre></prestacion>
<prestacion><nombre>Pediatria</nombre><disponible>SI</disponible></prestacion>
</prestaciones></x>)";

// A zero and an empty element are both present, so a count of none can be told from a count not
// given.
inline const std::string kBeds = R"(<camas>
<resultado>OK</resultado>
<totalCamasFuncionando>120</totalCamasFuncionando>
<totalCamasHabilitadas>150</totalCamasHabilitadas>
<camasGeneralesHabilitadas>0</camasGeneralesHabilitadas>
<camasNoDiscriminadasDisponibles>7</camasNoDiscriminadasDisponibles>
<camasNeonatologiaHabilitadas></camasNeonatologiaHabilitadas>
</camas>)";

}  // namespace zv::screens::test_support
