-- Seven wines, two waters and three dishes, in Spanish (1) and, with gaps, in English (2).
INSERT INTO configuracion (clave, valor, cod_tipo_valor) VALUES ('CurrencyPattern', 'x € ', 1), ('DecimalSep', ',', 1),
    ('ThousandsSep', '.', 1), ('AlcoholContentSymbol', '%', 1), ('EnableTags', '1', 4), ('PriceTiers', '10, 50', 1),
    ('EnableAudio', 'true', 4), ('EnableVideo', '1', 4), ('ThemeNum', '2.7', 3), ('KeepAwake', '1', 1);
INSERT INTO fuentes VALUES (1, 'initial', 'txtSelectMsg', 31), (2, 'list', 'txtName', 22);
INSERT INTO idioma VALUES (1, 'Español', 'es', 10, 1), (2, 'English', 'en', 9, 1), (3, 'Deutsch', 'de', 1, 0);
INSERT INTO categoria VALUES (1, 'caldo', 3, 1, 2, 1, NULL), (4, 'fuente', 4, 0, 10, 1, NULL),
    (5, 'nada', 5, 0, 3, 0, NULL), (99, 'm_menu', 99, NULL, 1, 1, '282x200');
INSERT INTO categoria_texto VALUES (1, 1, 2, 'Wines'), (2, 99, 2, 'Food'), (3, 4, 1, 'Aguas');

-- category, column, type, multilingual, place in the list, on the page, among the tabs, dependency
INSERT INTO campo VALUES
    (1, 1, 'nombre', 1, 1, 1, 1, 0, 0),
    (2, 1, 'precio', 8, 0, 9, 2, 0, 0),
    (3, 1, 'precio_copa', 8, 0, 0, 3, 0, 0),
    (4, 1, 'precio_tienda', 8, 0, 0, 4, 0, 0),
    (5, 1, 'recargo_terraza', 15, 0, 0, 5, 0, 0),
    (6, 1, 'ID_imagen_principal', 6, 0, 10, 6, 0, 0),
    (7, 1, 'ID_imagen_detalle', 6, 0, NULL, 7, 0, 0),
    (8, 1, 'ID_proveedor', 3, 0, 0, 8, 0, 0),
    (9, 1, 'ID_pais', 5, 1, 0, 9, 0, 0),
    (10, 1, 'ID_tipo', 10, 1, 0, 10, 0, 0),
    (11, 1, 'anada', 7, 0, 2, 10, 0, 0),
    (12, 1, 'ID_productor', 3, 0, 3, 11, 0, 0),
    (13, 1, 'ID_componente', 4, 1, 4, 12, 0, 0),
    (14, 1, 'grado', 12, 0, 5, 13, 0, 0),
    (15, 1, 'crianza', 1, 0, 6, 14, 0, 0),
    (16, 1, 'listo', 9, 0, 7, 14, 0, 0),
    (17, 1, 'ID_cierre', 14, 0, 8, 15, 0, 0),
    (18, 1, 'historia', 2, 0, 0, 1, 1, 12),
    (19, 1, 'ID_maridaje', 17, 0, 0, 16, 0, NULL),
    (30, 99, 'nombre', 1, 1, 1, 1, 0, 0),
    (31, 99, 'ID_m_caracteristica', 17, 0, 2, 2, 0, 0),
    (32, 99, 'ID_m_alergeno', 13, 0, 0, 3, 0, 0),
    (33, 99, 'precio', 8, 0, 3, 4, 0, 0),
    (34, 99, 'precio_media', 8, 0, 0, 5, 0, 0),
    (35, 99, 'ID_m_imagen', 6, 0, 4, 6, 0, 0),
    (36, 99, 'descripcion', 2, 1, 0, 7, 0, 0),
    (37, 99, 'ID_maridaje', 17, 0, 0, 8, 0, 0),
    (38, 99, 'ID_m_temamenu', 14, 0, 0, 9, 0, 0),
    (39, 99, 'ID_m_tipo', 10, 1, 0, 10, 0, 0);
INSERT INTO campo_texto (ID_campo, ID_idioma, campo_texto) VALUES (9, 2, 'Country'), (10, 2, 'Type'), (11, 2, 'Vintage'),
    (12, 2, 'House'), (13, 2, 'Grapes'), (14, 2, 'Alcohol'), (15, 2, 'Ageing'), (17, 2, 'Closure'), (18, 2, 'Story'),
    (19, 2, 'Goes with');

INSERT INTO pais VALUES (724, 1), (250, 1), (32, 4);
INSERT INTO pais_texto VALUES (1, 724, 2, 'Spain'), (2, 250, 2, 'France'), (3, 32, 2, 'Argentina');
INSERT INTO tipo VALUES (1, 2), (2, NULL), (3, 1);
INSERT INTO tipo_texto VALUES (1, 1, 2, 'Red'), (2, 2, 2, 'White'), (3, 3, 1, 'Con gas');
INSERT INTO etiqueta VALUES (1, 3, NULL, 0, NULL), (2, NULL, 1, 1, 0), (3, 0, 0, 0, 1);
INSERT INTO etiqueta_texto VALUES (1, 1, 2, 'Organic'), (2, 2, 2, 'Cellar'), (3, 3, 2, 'Secret');
INSERT INTO componente VALUES (1, 1), (2, 1), (3, 3);
INSERT INTO componente_texto VALUES (1, 1, 2, 'pinot noir'), (2, 2, 1, 'garnacha'), (3, 3, 2, 'hops');
INSERT INTO productor VALUES (1, 'Vega'), (2, 'Clos');
INSERT INTO historia VALUES (1, 1, 1, 'Antigua'), (2, 1, 2, 'Old' || char(13, 10) || 'house');
INSERT INTO cierre VALUES (1, 'Cork'), (2, 'Cap');
INSERT INTO maridaje VALUES (1, 'Fish'), (2, 'Game'), (3, 'Cake');
INSERT INTO imagen_principal VALUES (1, 'roble.png', 'roble_tn.png');
INSERT INTO almacen VALUES (1, 1, 1, 7), (2, 1, 2, 0), (3, 1, 3, 2), (4, 4, 4, 9);
INSERT INTO almacen_abiertas VALUES (1, 1, 1, 1);

-- active, country, type, order, highlight, price, glass, shop, terrace, vintage, house, alcohol, ageing, ready, closure
INSERT INTO caldo VALUES
    (1, 1, 724, 1, NULL, 1, 20, '4,5', 0, NULL, 2019, 1, 12.5, '100% oak', 2612, 1, 1, NULL, 1),
    (2, 1, 250, 2, NULL, 1, '9,50', NULL, NULL, NULL, 2021, 2, 9, 'Steel', NULL, 2, NULL, NULL, NULL),
    (3, 1, 724, 2, NULL, 0, 1000, NULL, 80, NULL, NULL, NULL, NULL, NULL, 2701, NULL, NULL, NULL, NULL),
    (4, 1, 724, 1, NULL, 0, 20, NULL, NULL, NULL, 2019, 1, '12,5', '100% oak ', NULL, 1, NULL, NULL, NULL),
    (5, 1, 32, 1, 1, NULL, 0, 22, NULL, NULL, 0, 0, '', '', NULL, 0, NULL, NULL, NULL),
    (6, 0, 250, 1, NULL, 1, 30, 3, NULL, NULL, 1990, 2, 14, 'Clay', NULL, 2, NULL, NULL, NULL),
    (7, 1, 724, 1, NULL, 0, 500, NULL, NULL, NULL, 1970, 1, 13, NULL, NULL, 1, NULL, NULL, NULL);
INSERT INTO caldo_texto (ID_caldo, ID_idioma, nombre) VALUES (1, 2, 'Roble'), (2, 2, 'E' || char(769) || 'toile'),
    (3, 1, 'Alba'), (4, 2, 'Roble'), (5, 2, 'Zonda'), (6, 2, 'Gone'), (7, 2, 'Reserva');
INSERT INTO caldo_etiqueta (ID_caldo, ID_etiqueta) VALUES (1, 1), (1, 3), (4, 1), (4, 2), (7, 2);
INSERT INTO caldo_componente (ID_caldo, ID_componente) VALUES (1, 2), (1, 1), (1, 3), (2, 1);
INSERT INTO caldo_maridaje (ID_caldo, ID_maridaje) VALUES (1, 2), (2, 1), (2, 2), (3, 3);

INSERT INTO fuente VALUES (1, 1, NULL, 0), (2, 1, 3, 1);
INSERT INTO fuente_etiqueta VALUES (1, 2, 1);

INSERT INTO m_menu VALUES (1, 1, 1, 2, 1, 12, '6,5', NULL, 1, 3), (2, 1, 1, 10, 0, 8, NULL, 2, 1, 0),
    (3, 1, 2, NULL, 0, 5, NULL, NULL, NULL, NULL);
INSERT INTO m_menu_texto VALUES (1, 1, 2, 'Hake', 'Grilled'), (2, 1, 1, 'Merluza', NULL), (3, 2, 2, 'Beans', NULL);
INSERT INTO m_tipo VALUES (1, NULL), (2, 5);
INSERT INTO m_tipo_texto VALUES (1, 1, 2, 'Mains'), (2, 2, 1, 'Postres');
INSERT INTO m_imagen VALUES (1, 'hake.jpg', 'hake_tn.jpg');
INSERT INTO m_caracteristica VALUES (1, 'Light', 0), (2, 'Vegan', 1);
INSERT INTO m_alergeno VALUES (4, 'Fish'), (8, 'Nuts, whole');
INSERT INTO m_menu_m_caracteristica VALUES (1, 1, 1), (2, 2, 2), (3, 2, 1);
INSERT INTO m_menu_m_alergeno VALUES (1, 1, 8), (2, 1, 4);
INSERT INTO m_menu_maridaje VALUES (1, 1, 1), (2, 1, 3);
