#pragma once

#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace sample_registry {

// An element of an answer: absent when empty-optional, an empty element when it holds "".
using Text = std::optional<QString>;

// A phone line; an entry with neither part is sent as an empty element.
struct Phone {
    Text tipo;
    Text numero;
};
using Phones = std::array<std::optional<Phone>, 4>;

struct Address {
    Text direccion;
    Text codigoPostal;
};

// The map position as sent: the coordinates are texts and may be "null".
struct MapPosition {
    QString latitud;
    QString longitud;
    Text nivelZoom;
};

// Where a record lies, for the nearest search; unknown when its latitude is "null".
struct Place {
    bool known = false;
    double latitude = 0;
    double longitude = 0;
};

struct Service {
    QString nombre;
    QString disponible;
};

// Bed counts by element name, in answer order; a missing count is not in the list.
struct Beds {
    std::vector<std::pair<QString, int>> counts;
};

// Membership flags in answer order; an empty list is sent as an empty element.
using Flags = std::vector<std::pair<QString, QString>>;

struct Establishment {
    QString codigo;
    Text nombre;
    Text gln;
    int typologyCode = 0;
    Text tipologia;
    Text categoriaDeLaTipologia;
    int dependencyCode = 0;
    Text dependencia;
    Text origenDelFinanciamiento;
    Text cuit;
    Text regionSanitaria;
    std::optional<Address> domicilio;
    Text localidad;
    Text depto;
    int provinceIndex = 0;
    Text provincia;
    Phones telefonos;
    std::optional<Flags> participaciones;
    std::optional<MapPosition> coordenadasDeMapa;
    Place place;
    std::vector<Service> prestaciones;
    std::optional<Beds> camas;  // none for establishments without in-patient care
};

// A pharmacy or a drugstore; only drugstores carry their source of funding.
struct Outlet {
    QString codigo;
    Text nombre;
    Text localidad;
    Text tipologia;
    Text categoriaTipologia;
    int dependencyCode = 0;
    Text dependencia;
    Text origenDelFinanciamiento;
    std::optional<Address> domicilio;
    Text depto;
    int provinceIndex = 0;
    Text provincia;
    Phones telefonos;
    std::optional<MapPosition> coordenadasDeMapa;
};

struct Ministry {
    QString codigo;
    Text nombre;
    Text localidad;
    Text ministroDeSalud;
    std::optional<Address> domicilio;
    Text provincia;
    Phones telefonos;
    std::optional<MapPosition> coordenadasDeMapa;
};

struct Licence {
    int professionCode = 0;
    QString profesion;
    QString matricula;
    int jurisdictionIndex = 0;  // index into provinces()
    QString jurisdiccion;
    QString estado;
};

struct Professional {
    Text apellido;
    Text nombre;
    QString codigo;
    QString tipoDocumento;
    QString numeroDocumento;
    std::vector<Licence> matriculas;
};

struct NewsItem {
    QString titulo;
    QString fecha;
    QString detalle;
};

}  // namespace sample_registry
