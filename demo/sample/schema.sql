-- The sample account's data base. docs/database.md explains the naming rules.

-- The account

CREATE TABLE configuracion (ID INTEGER PRIMARY KEY, clave TEXT NOT NULL UNIQUE, valor TEXT, cod_tipo_valor INTEGER);
CREATE TABLE fuentes (ID INTEGER PRIMARY KEY, pantalla TEXT, campotexto TEXT, tamano INTEGER);
CREATE TABLE idioma (ID INTEGER PRIMARY KEY, codigo TEXT UNIQUE, idioma TEXT, orden INTEGER, activo_carta INTEGER);

CREATE TABLE categoria (
    ID INTEGER PRIMARY KEY, tabla TEXT NOT NULL, cod_tipo_categoria INTEGER, mapa INTEGER DEFAULT 0, orden INTEGER,
    activo INTEGER DEFAULT 1, imagen_principal_dim TEXT, imagen_principal_dim_tn TEXT, imagen_detalle_dim TEXT,
    imagen_detalle_dim_tn TEXT);
CREATE TABLE categoria_texto (ID INTEGER PRIMARY KEY, ID_categoria INTEGER, ID_idioma INTEGER, categoria_texto TEXT);

CREATE TABLE campo (
    ID INTEGER PRIMARY KEY, ID_categoria INTEGER NOT NULL, campo TEXT NOT NULL, cod_tipo_campo INTEGER NOT NULL,
    multiidioma INTEGER DEFAULT 0, lista_carta_orden INTEGER DEFAULT 0, ficha_datos_orden INTEGER DEFAULT 0,
    ficha_tabs_orden INTEGER DEFAULT 0, ID_campo_dependencia INTEGER DEFAULT 0);
CREATE TABLE campo_texto (ID INTEGER PRIMARY KEY, ID_campo INTEGER, ID_idioma INTEGER, campo_texto TEXT);

-- What the drinks refer to

CREATE TABLE pais (ID INTEGER PRIMARY KEY, cod_continente INTEGER);
CREATE TABLE pais_texto (ID INTEGER PRIMARY KEY, ID_pais INTEGER, ID_idioma INTEGER, pais_texto TEXT);
CREATE TABLE tipo (ID INTEGER PRIMARY KEY, ID_categoria INTEGER, orden INTEGER);
CREATE TABLE tipo_texto (ID INTEGER PRIMARY KEY, ID_tipo INTEGER, ID_idioma INTEGER, tipo_texto TEXT);
CREATE TABLE productor (ID INTEGER PRIMARY KEY, productor TEXT);
CREATE TABLE productor_texto (ID INTEGER PRIMARY KEY, ID_productor INTEGER, ID_idioma INTEGER, productor_texto TEXT);
CREATE TABLE presentacion (ID INTEGER PRIMARY KEY);
CREATE TABLE presentacion_texto (
    ID INTEGER PRIMARY KEY, ID_presentacion INTEGER, ID_idioma INTEGER, presentacion_texto TEXT);
CREATE TABLE maridaje (ID INTEGER PRIMARY KEY);
CREATE TABLE maridaje_texto (ID INTEGER PRIMARY KEY, ID_maridaje INTEGER, ID_idioma INTEGER, maridaje_texto TEXT);
CREATE TABLE ingrediente (ID INTEGER PRIMARY KEY);
CREATE TABLE ingrediente_texto (
    ID INTEGER PRIMARY KEY, ID_ingrediente INTEGER, ID_idioma INTEGER, ingrediente_texto TEXT);
CREATE TABLE etiqueta (
    ID INTEGER PRIMARY KEY, icono INTEGER DEFAULT 0, fueradelista INTEGER DEFAULT 0, sinprecio INTEGER DEFAULT 0,
    oculta INTEGER DEFAULT 0);
CREATE TABLE etiqueta_texto (ID INTEGER PRIMARY KEY, ID_etiqueta INTEGER, ID_idioma INTEGER, etiqueta_texto TEXT);

CREATE TABLE "do" (ID INTEGER PRIMARY KEY, "do" TEXT);
CREATE TABLE region (ID INTEGER PRIMARY KEY, region TEXT);
CREATE TABLE componente (ID INTEGER PRIMARY KEY, ID_categoria INTEGER DEFAULT 1, componente TEXT);
CREATE TABLE proveedor (ID INTEGER PRIMARY KEY, proveedor TEXT);
CREATE TABLE imagen_principal (ID INTEGER PRIMARY KEY, imagen_principal TEXT, imagen_principal_tn TEXT);
CREATE TABLE imagen_detalle (ID INTEGER PRIMARY KEY, imagen_detalle TEXT, imagen_detalle_tn TEXT);

CREATE TABLE almacen (
    ID INTEGER PRIMARY KEY, ID_categoria INTEGER, ID_articulo INTEGER, unidades INTEGER,
    UNIQUE (ID_categoria, ID_articulo));
CREATE TABLE almacen_abiertas (
    ID INTEGER PRIMARY KEY, ID_categoria INTEGER, ID_articulo INTEGER, unidades INTEGER,
    UNIQUE (ID_categoria, ID_articulo));

-- Wines

CREATE TABLE vino (
    ID INTEGER PRIMARY KEY, nombre TEXT NOT NULL, activo INTEGER DEFAULT 1, destacado INTEGER DEFAULT 0, orden INTEGER,
    ID_tipo INTEGER, ID_pais INTEGER, ID_do INTEGER, ID_productor INTEGER, ID_presentacion INTEGER DEFAULT 1,
    anada INTEGER, graduacion REAL, temperatura INTEGER, ubicacion TEXT, disponible INTEGER,
    precio REAL, precio_copa REAL, precio_tienda REAL, recargo_terraza REAL,
    ID_proveedor INTEGER, ID_imagen_principal INTEGER, ID_imagen_detalle INTEGER);
CREATE TABLE vino_texto (
    ID INTEGER PRIMARY KEY, ID_vino INTEGER, ID_idioma INTEGER, cata TEXT, elaboracion TEXT,
    UNIQUE (ID_vino, ID_idioma));
CREATE TABLE vino_componente (ID INTEGER PRIMARY KEY, ID_vino INTEGER, ID_componente INTEGER);
CREATE TABLE vino_maridaje (ID INTEGER PRIMARY KEY, ID_vino INTEGER, ID_maridaje INTEGER);
CREATE TABLE vino_etiqueta (ID INTEGER PRIMARY KEY, ID_vino INTEGER, ID_etiqueta INTEGER);

-- Liquors

CREATE TABLE licor (
    ID INTEGER PRIMARY KEY, nombre TEXT NOT NULL, activo INTEGER DEFAULT 1, destacado INTEGER DEFAULT 0, orden INTEGER,
    ID_tipo INTEGER, ID_pais INTEGER, ID_region INTEGER, graduacion REAL,
    precio REAL, precio_chupito REAL, precio_premium REAL, precio_botella REAL, recargo_terraza REAL,
    ID_proveedor INTEGER, ID_imagen_principal INTEGER, ID_imagen_detalle INTEGER);
CREATE TABLE licor_texto (ID INTEGER PRIMARY KEY, ID_licor INTEGER, ID_idioma INTEGER, cata TEXT);
CREATE TABLE licor_etiqueta (ID INTEGER PRIMARY KEY, ID_licor INTEGER, ID_etiqueta INTEGER);

-- Beers

CREATE TABLE cerveza (
    ID INTEGER PRIMARY KEY, nombre TEXT NOT NULL, activo INTEGER DEFAULT 1, destacado INTEGER DEFAULT 0, orden INTEGER,
    ID_tipo INTEGER, ID_pais INTEGER, ID_region INTEGER, ID_presentacion INTEGER, graduacion REAL, amargor INTEGER,
    precio REAL, recargo_terraza REAL, ID_proveedor INTEGER, ID_imagen_principal INTEGER, ID_imagen_detalle INTEGER);
CREATE TABLE cerveza_texto (ID INTEGER PRIMARY KEY, ID_cerveza INTEGER, ID_idioma INTEGER, cata TEXT);
CREATE TABLE cerveza_etiqueta (ID INTEGER PRIMARY KEY, ID_cerveza INTEGER, ID_etiqueta INTEGER);

-- Waters

CREATE TABLE agua (
    ID INTEGER PRIMARY KEY, nombre TEXT NOT NULL, activo INTEGER DEFAULT 1, destacado INTEGER DEFAULT 0, orden INTEGER,
    ID_tipo INTEGER, ID_pais INTEGER, ID_region INTEGER, ID_presentacion INTEGER, ph REAL,
    precio REAL, recargo_terraza REAL, ID_proveedor INTEGER, ID_imagen_principal INTEGER, ID_imagen_detalle INTEGER);
CREATE TABLE agua_texto (ID INTEGER PRIMARY KEY, ID_agua INTEGER, ID_idioma INTEGER, cata TEXT);
CREATE TABLE agua_etiqueta (ID INTEGER PRIMARY KEY, ID_agua INTEGER, ID_etiqueta INTEGER);

-- Cocktails

CREATE TABLE coctel (
    ID INTEGER PRIMARY KEY, activo INTEGER DEFAULT 1, destacado INTEGER DEFAULT 0, orden INTEGER, ID_tipo INTEGER,
    graduacion REAL, precio REAL, recargo_terraza REAL, ID_imagen_principal INTEGER, ID_imagen_detalle INTEGER);
CREATE TABLE coctel_texto (ID INTEGER PRIMARY KEY, ID_coctel INTEGER, ID_idioma INTEGER, nombre TEXT, cata TEXT);
CREATE TABLE coctel_ingrediente (ID INTEGER PRIMARY KEY, ID_coctel INTEGER, ID_ingrediente INTEGER);
CREATE TABLE coctel_etiqueta (ID INTEGER PRIMARY KEY, ID_coctel INTEGER, ID_etiqueta INTEGER);

-- Coffees

CREATE TABLE cafe (
    ID INTEGER PRIMARY KEY, activo INTEGER DEFAULT 1, destacado INTEGER DEFAULT 0, orden INTEGER, ID_tipo INTEGER,
    ID_pais INTEGER, ID_region INTEGER, precio REAL, recargo_terraza REAL, ID_imagen_principal INTEGER,
    ID_imagen_detalle INTEGER);
CREATE TABLE cafe_texto (
    ID INTEGER PRIMARY KEY, ID_cafe INTEGER, ID_idioma INTEGER, nombre TEXT, tueste TEXT, cata TEXT);
CREATE TABLE cafe_etiqueta (ID INTEGER PRIMARY KEY, ID_cafe INTEGER, ID_etiqueta INTEGER);

-- The food menu

CREATE TABLE m_tipo (ID INTEGER PRIMARY KEY, orden INTEGER);
CREATE TABLE m_tipo_texto (ID INTEGER PRIMARY KEY, ID_m_tipo INTEGER, ID_idioma INTEGER, m_tipo_texto TEXT);
CREATE TABLE m_caracteristica (ID INTEGER PRIMARY KEY, excl INTEGER DEFAULT 0);
CREATE TABLE m_caracteristica_texto (
    ID INTEGER PRIMARY KEY, ID_m_caracteristica INTEGER, ID_idioma INTEGER, m_caracteristica_texto TEXT);
CREATE TABLE m_alergeno (ID INTEGER PRIMARY KEY);
CREATE TABLE m_alergeno_texto (ID INTEGER PRIMARY KEY, ID_m_alergeno INTEGER, ID_idioma INTEGER, m_alergeno_texto TEXT);
CREATE TABLE m_imagen (ID INTEGER PRIMARY KEY, m_imagen TEXT, m_imagen_tn TEXT);
CREATE TABLE m_temamenu (ID INTEGER PRIMARY KEY, m_temamenu TEXT);

CREATE TABLE m_menu (
    ID INTEGER PRIMARY KEY, activo INTEGER DEFAULT 1, destacado INTEGER DEFAULT 0, orden INTEGER, ID_m_tipo INTEGER,
    precio REAL, precio_media REAL, precio_extra REAL, recargo_terraza REAL, ID_m_imagen INTEGER,
    ID_m_temamenu INTEGER DEFAULT 0);
CREATE TABLE m_menu_texto (
    ID INTEGER PRIMARY KEY, ID_m_menu INTEGER, ID_idioma INTEGER, nombre TEXT, descripcion TEXT,
    desc_precio_extra TEXT);
CREATE TABLE m_menu_m_caracteristica (ID INTEGER PRIMARY KEY, ID_m_menu INTEGER, ID_m_caracteristica INTEGER);
CREATE TABLE m_menu_m_alergeno (ID INTEGER PRIMARY KEY, ID_m_menu INTEGER, ID_m_alergeno INTEGER);
CREATE TABLE m_menu_maridaje (ID INTEGER PRIMARY KEY, ID_m_menu INTEGER, ID_maridaje INTEGER);

-- Every drink in English, for the painter. The application never reads this.

CREATE VIEW drink AS
WITH item (category, id, name, type, country, origin, producer, vintage, alcohol, main, detail) AS (
    SELECT 1, v.ID, nombre, ID_tipo, ID_pais, d."do", productor, anada, graduacion, ID_imagen_principal,
           ID_imagen_detalle
        FROM vino v LEFT JOIN "do" d ON d.ID = ID_do LEFT JOIN productor p ON p.ID = ID_productor
    UNION ALL SELECT 2, l.ID, nombre, ID_tipo, ID_pais, region, NULL, NULL, graduacion, ID_imagen_principal,
                     ID_imagen_detalle
        FROM licor l LEFT JOIN region r ON r.ID = ID_region
    UNION ALL SELECT 3, c.ID, nombre, ID_tipo, ID_pais, region, NULL, NULL, graduacion, ID_imagen_principal,
                     ID_imagen_detalle
        FROM cerveza c LEFT JOIN region r ON r.ID = ID_region
    UNION ALL SELECT 4, a.ID, nombre, ID_tipo, ID_pais, region, NULL, NULL, NULL, ID_imagen_principal, ID_imagen_detalle
        FROM agua a LEFT JOIN region r ON r.ID = ID_region
    UNION ALL SELECT 5, c.ID, nombre, ID_tipo, NULL, NULL, NULL, NULL, graduacion, ID_imagen_principal,
                     ID_imagen_detalle
        FROM coctel c JOIN coctel_texto ON ID_coctel = c.ID AND ID_idioma = 1
    UNION ALL SELECT 6, c.ID, nombre, ID_tipo, ID_pais, region, NULL, NULL, NULL, ID_imagen_principal, ID_imagen_detalle
        FROM cafe c JOIN cafe_texto ON ID_cafe = c.ID AND ID_idioma = 1 LEFT JOIN region r ON r.ID = ID_region)
SELECT category, item.id, name, type, tipo_texto AS type_name, country, pais_texto AS country_name, origin, producer,
       vintage, alcohol, imagen_principal AS main_picture, imagen_detalle AS detail_picture,
       (SELECT componente FROM vino_componente blend JOIN componente c ON c.ID = ID_componente
            WHERE category = 1 AND ID_vino = item.id ORDER BY blend.ID) AS main_grape
    FROM item
    LEFT JOIN tipo_texto t ON ID_tipo = type AND t.ID_idioma = 1
    LEFT JOIN pais_texto p ON ID_pais = country AND p.ID_idioma = 1
    LEFT JOIN imagen_principal m ON m.ID = item.main
    LEFT JOIN imagen_detalle d ON d.ID = detail;
