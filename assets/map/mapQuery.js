// Reads the query of the map page: "?latitude=$…$&longitude=$…$&zoom=$…$&title=$…$", each value
// percent-encoded between two "$" signs. Loaded by the page as a plain script (window.MapQuery)
// and by the tests as a CommonJS module.
(function (root) {
  'use strict';

  var KEYS = ['latitude', 'longitude', 'zoom', 'title'];
  var NAMES = {
    latitude: 'la latitud',
    longitude: 'la longitud',
    zoom: 'el nivel de zoom',
    title: 'el título'
  };
  var DEFAULT_ZOOM = 15;
  var MIN_ZOOM = 0;
  var MAX_ZOOM = 19; // the highest level the standard tile server draws
  var DECIMAL = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;
  var BETWEEN_SIGNS = /^\$([^$]*)\$$/;

  function capitalised(text) {
    return text.charAt(0).toUpperCase() + text.slice(1);
  }

  // The raw (still encoded) value of each of our keys; the first occurrence wins.
  function rawValues(search) {
    var values = {};
    var query = String(search || '').replace(/^\?/, '');
    if (query === '') return values;
    query.split('&').forEach(function (pair) {
      var equals = pair.indexOf('=');
      var key = equals < 0 ? pair : pair.slice(0, equals);
      if (KEYS.indexOf(key) < 0 || Object.prototype.hasOwnProperty.call(values, key)) return;
      values[key] = equals < 0 ? null : pair.slice(equals + 1);
    });
    return values;
  }

  // The decoded text between the "$" signs, or null when the value is not in that form or
  // its percent-encoding is broken.
  function decodedValue(raw) {
    if (raw === null) return null;
    var match = BETWEEN_SIGNS.exec(raw);
    if (!match) return null;
    try {
      return decodeURIComponent(match[1]);
    } catch (e) {
      return null;
    }
  }

  function readCoordinate(key, text, limit, problems) {
    var trimmed = text.trim();
    if (trimmed === '') {
      problems.push('Falta ' + NAMES[key] + '.');
      return null;
    }
    if (!DECIMAL.test(trimmed)) {
      problems.push(capitalised(NAMES[key]) + ' no es un número válido.');
      return null;
    }
    var value = Number(trimmed);
    if (!isFinite(value) || value < -limit || value > limit) {
      problems.push(capitalised(NAMES[key]) + ' debe estar entre -' + limit + ' y ' + limit + '.');
      return null;
    }
    return value;
  }

  // An empty zoom means the default; a number is rounded and kept within the tile levels.
  function readZoom(text, problems) {
    var trimmed = text.trim();
    if (trimmed === '') return DEFAULT_ZOOM;
    if (!DECIMAL.test(trimmed) || !isFinite(Number(trimmed))) {
      problems.push(capitalised(NAMES.zoom) + ' no es un número válido.');
      return null;
    }
    return Math.min(MAX_ZOOM, Math.max(MIN_ZOOM, Math.round(Number(trimmed))));
  }

  // Returns {ok: true, latitude, longitude, zoom, title} or {ok: false, problems: [texts]}.
  function readMapQuery(search) {
    var raw = rawValues(search);
    var problems = [];
    var texts = {};
    KEYS.forEach(function (key) {
      if (!Object.prototype.hasOwnProperty.call(raw, key)) {
        problems.push('Falta ' + NAMES[key] + '.');
        return;
      }
      var text = decodedValue(raw[key]);
      if (text === null) {
        problems.push('No se pudo leer ' + NAMES[key] + '.');
        return;
      }
      texts[key] = text;
    });

    var latitude = 'latitude' in texts ? readCoordinate('latitude', texts.latitude, 90, problems) : null;
    var longitude =
      'longitude' in texts ? readCoordinate('longitude', texts.longitude, 180, problems) : null;
    var zoom = 'zoom' in texts ? readZoom(texts.zoom, problems) : null;

    if (problems.length > 0) return { ok: false, problems: problems };
    return { ok: true, latitude: latitude, longitude: longitude, zoom: zoom, title: texts.title };
  }

  // What the page shows when the map's tiles cannot be loaded (no network): the title, the
  // marker's coordinates and a short note.
  function offlineTexts(place) {
    return {
      title: place.title,
      coordinates: 'Latitud: ' + place.latitude + ' \u00b7 Longitud: ' + place.longitude,
      note: 'No se pudo cargar el mapa: revise su conexi\u00f3n a internet.'
    };
  }

  var api = {
    readMapQuery: readMapQuery,
    offlineTexts: offlineTexts,
    DEFAULT_ZOOM: DEFAULT_ZOOM,
    MAX_ZOOM: MAX_ZOOM
  };
  if (typeof module === 'object' && module.exports) {
    module.exports = api;
  } else {
    root.MapQuery = api;
  }
})(this);
