// The map page's reading of its query, run with `node --test`.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');

const { readMapQuery } = require(path.join(__dirname, '../../../assets/map/mapQuery.js'));

// Encodes as the app does: every byte but the RFC 3986 unreserved characters.
function encode(text) {
  return encodeURIComponent(text).replace(/[!'()*]/g, (c) => '%' + c.charCodeAt(0).toString(16).toUpperCase());
}

function query({ latitude = '-34.6037', longitude = '-58.3816', zoom = '15', title = 'Hospital' } = {}) {
  return (
    '?latitude=$' + encode(latitude) + '$&longitude=$' + encode(longitude) + '$&zoom=$' +
    encode(zoom) + '$&title=$' + encode(title) + '$'
  );
}

test('a well-formed query gives the place, zoom and title', () => {
  assert.deepEqual(readMapQuery(query()), {
    ok: true,
    latitude: -34.6037,
    longitude: -58.3816,
    zoom: 15,
    title: 'Hospital'
  });
});

test('titles come back exactly as the app encoded them', () => {
  const titles = [
    'Clínica Ñandú & Cía. $2 #1',
    '<img src=x onerror=alert(1)>',
    'a+b=c?d',
    '',
    '  blanks  '
  ];
  for (const title of titles) {
    const place = readMapQuery(query({ title }));
    assert.equal(place.ok, true, title);
    assert.equal(place.title, title);
  }
});

test('coordinates: signs, decimals and limits', () => {
  const accepted = [
    ['90', '180', 90, 180],
    ['-90', '-180', -90, -180],
    ['0', '0', 0, 0],
    [' -31.4 ', '+64.18', -31.4, 64.18],
    ['-3.1e1', '.5', -31, 0.5]
  ];
  for (const [latitude, longitude, lat, lon] of accepted) {
    const place = readMapQuery(query({ latitude, longitude }));
    assert.equal(place.ok, true, latitude + ' ' + longitude);
    assert.equal(place.latitude, lat);
    assert.equal(place.longitude, lon);
  }
});

test('unreadable coordinates are reported by name', () => {
  const cases = [
    [{ latitude: '90.0001' }, 'La latitud debe estar entre -90 y 90.'],
    [{ longitude: '-180.5' }, 'La longitud debe estar entre -180 y 180.'],
    [{ latitude: '-34,6' }, 'La latitud no es un número válido.'],
    [{ latitude: 'null' }, 'La latitud no es un número válido.'],
    [{ longitude: '1e999' }, 'La longitud debe estar entre -180 y 180.'],
    [{ longitude: '12abc' }, 'La longitud no es un número válido.'],
    [{ latitude: '' }, 'Falta la latitud.'],
    [{ latitude: '   ' }, 'Falta la latitud.']
  ];
  for (const [values, problem] of cases) {
    assert.deepEqual(readMapQuery(query(values)), { ok: false, problems: [problem] }, problem);
  }
});

test('zoom: empty means the default, numbers are rounded into the tile levels', () => {
  const cases = [
    ['', 15],
    ['3', 3],
    ['12.6', 13],
    ['25', 19],
    ['-2', 0]
  ];
  for (const [zoom, expected] of cases) {
    assert.equal(readMapQuery(query({ zoom })).zoom, expected, zoom);
  }
  assert.deepEqual(readMapQuery(query({ zoom: 'alto' })).problems, [
    'El nivel de zoom no es un número válido.'
  ]);
});

test('missing keys and values outside their "$" signs are reported', () => {
  assert.deepEqual(readMapQuery(''), {
    ok: false,
    problems: ['Falta la latitud.', 'Falta la longitud.', 'Falta el nivel de zoom.', 'Falta el título.']
  });
  assert.deepEqual(readMapQuery('?latitude=$1$&longitude=$2$&zoom=$3$').problems, ['Falta el título.']);
  const malformed = [
    '?latitude=1&longitude=$2$&zoom=$3$&title=$x$',
    '?latitude=$1&longitude=$2$&zoom=$3$&title=$x$',
    '?latitude&longitude=$2$&zoom=$3$&title=$x$',
    '?latitude=$1$2$&longitude=$2$&zoom=$3$&title=$x$'
  ];
  for (const search of malformed) {
    assert.deepEqual(readMapQuery(search).problems, ['No se pudo leer la latitud.'], search);
  }
  assert.deepEqual(readMapQuery('?latitude=$1$&longitude=$2$&zoom=$3$&title=$%E0%A4%A$').problems, [
    'No se pudo leer el título.'
  ]);
});

test('the first of a repeated key counts and other keys are ignored', () => {
  const place = readMapQuery(query() + '&title=$Otro$&extra=$1$');
  assert.equal(place.title, 'Hospital');
  assert.equal(readMapQuery(query().slice(1)).ok, true); // without the leading "?"
});

test('the offline texts hold the title, the coordinates and a note', () => {
  const place = readMapQuery(query({ title: 'Clínica & <b>Sur</b>' }));
  const { offlineTexts } = require(path.join(__dirname, '../../../assets/map/mapQuery.js'));
  const texts = offlineTexts(place);
  assert.equal(texts.title, 'Clínica & <b>Sur</b>');
  assert.equal(texts.coordinates, 'Latitud: -34.6037 · Longitud: -58.3816');
  assert.match(texts.note, /No se pudo cargar el mapa/);
});
