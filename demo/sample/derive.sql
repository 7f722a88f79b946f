-- What follows from the tables by rule. It runs after they are loaded.

-- A wine's page tells of its producer.
UPDATE campo SET ID_campo_dependencia = (SELECT ID FROM campo WHERE campo = 'ID_productor')
    WHERE campo = 'productor_texto';

UPDATE vino SET
    temperatura = CASE ID_tipo WHEN 1 THEN 7 WHEN 4 THEN 8 WHEN 3 THEN 9 WHEN 5 THEN 10 WHEN 6 THEN 16 ELSE 13 END,
    ubicacion = char(unicode('A') + (ID - 1) / 24) || '-' || ((ID - 1) % 24 + 1);
UPDATE coctel SET recargo_terraza = 10;

-- Cocktails, coffees and dishes keep the order of their tables. The rest is listed by name.
UPDATE coctel SET orden = ID;
UPDATE cafe SET orden = ID;
UPDATE m_menu SET orden = ID;

-- Pictures are named after their item. One wine has none, which shows the placeholder.
UPDATE vino SET ID_imagen_principal = 1000 + ID WHERE nombre <> 'Kahurere Pét-Nat';
UPDATE vino SET ID_imagen_detalle = 1000 + ID WHERE destacado OR precio >= 75;
UPDATE licor SET ID_imagen_principal = 2000 + ID;
UPDATE cerveza SET ID_imagen_principal = 3000 + ID;
UPDATE agua SET ID_imagen_principal = 4000 + ID;
UPDATE coctel SET ID_imagen_detalle = 5000 + ID;
UPDATE cafe SET ID_imagen_detalle = 6000 + ID;
UPDATE m_menu SET ID_m_imagen = ID;

INSERT INTO imagen_principal
    SELECT ID_imagen_principal, ID || '.png', ID || '.png' FROM (
        SELECT ID, ID_imagen_principal FROM vino UNION ALL SELECT ID, ID_imagen_principal FROM licor
        UNION ALL SELECT ID, ID_imagen_principal FROM cerveza UNION ALL SELECT ID, ID_imagen_principal FROM agua)
    WHERE ID_imagen_principal;
INSERT INTO imagen_detalle
    SELECT ID_imagen_detalle, ID || '.png', ID || '.png' FROM (
        SELECT ID, ID_imagen_detalle FROM vino UNION ALL SELECT ID, ID_imagen_detalle FROM coctel
        UNION ALL SELECT ID, ID_imagen_detalle FROM cafe)
    WHERE ID_imagen_detalle;
INSERT INTO m_imagen SELECT ID, ID || '.jpg', ID || '.jpg' FROM m_menu;

-- The cellar. Whatever is sold by the glass has a bottle open.
INSERT INTO almacen (ID_categoria, ID_articulo, unidades)
    SELECT 1, ID, CASE WHEN precio >= 100 THEN 3 ELSE 12 END FROM vino
    UNION ALL SELECT 2, ID, 4 FROM licor
    UNION ALL SELECT 3, ID, 48 FROM cerveza
    UNION ALL SELECT 4, ID, 60 FROM agua;
INSERT INTO almacen_abiertas (ID_categoria, ID_articulo, unidades)
    SELECT 1, ID, 1 FROM vino WHERE precio_copa
    UNION ALL SELECT 2, ID, 1 FROM licor;

UPDATE almacen_abiertas SET unidades = 2
    WHERE ID_categoria = 1 AND ID_articulo = (SELECT ID FROM vino WHERE nombre = 'Alto Mirlo Crianza');
UPDATE almacen_abiertas SET unidades = 0
    WHERE ID_categoria = 1 AND ID_articulo = (SELECT ID FROM vino WHERE nombre = 'Alto Mirlo Reserva');
UPDATE almacen SET unidades = 1
    WHERE ID_categoria = 1 AND ID_articulo = (SELECT ID FROM vino WHERE nombre = 'Alto Mirlo Gran Reserva');
UPDATE almacen SET unidades = 0
    WHERE ID_categoria = 1 AND ID_articulo = (SELECT ID FROM vino WHERE nombre = 'Alto Mirlo Graciano');
