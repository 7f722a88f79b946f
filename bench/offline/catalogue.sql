-- Replaces the wines of the tests' small account by WINES generated ones, with a house for every ten. No index is added.
DELETE FROM caldo; DELETE FROM caldo_texto; DELETE FROM caldo_etiqueta; DELETE FROM caldo_componente;
DELETE FROM caldo_maridaje; DELETE FROM almacen; DELETE FROM productor; DELETE FROM historia; DELETE FROM pais;
DELETE FROM pais_texto; DELETE FROM tipo; DELETE FROM tipo_texto; DELETE FROM componente; DELETE FROM componente_texto;
DELETE FROM imagen_principal;

INSERT INTO configuracion (clave, valor, cod_tipo_valor) VALUES ('EnablePagedList', '1', 4), ('PagedList_Initial', '50', 3),
    ('PagedList_Load', '50', 3), ('EnableStockTablet', '1', 4), ('EnableInitialGlassOption', '1', 4);

-- r scatters the wines over their properties, the same way in every run.
CREATE TEMP TABLE n AS WITH RECURSIVE n(i, r) AS
    (SELECT 1, 48271 UNION ALL SELECT i + 1, r * 48271 % 2147483647 FROM n WHERE i < WINES) SELECT * FROM n;
CREATE TEMP TABLE lang AS SELECT ID AS lang FROM idioma;

INSERT INTO pais SELECT i, 1 + i % 7 FROM n WHERE i <= 20;
INSERT INTO pais_texto SELECT NULL, ID, lang, 'Country ' || ID FROM pais, lang;
INSERT INTO tipo SELECT i, i FROM n WHERE i <= 7;
INSERT INTO tipo_texto SELECT NULL, ID, lang, 'Type ' || ID FROM tipo, lang;
INSERT INTO componente SELECT i, 1 FROM n WHERE i <= 60;
INSERT INTO componente_texto SELECT NULL, ID, lang, 'grape ' || ID FROM componente, lang;
INSERT INTO productor SELECT i, 'House ' || r FROM n WHERE i <= WINES / 10;
INSERT INTO historia SELECT NULL, ID, lang, printf('%.200c', 'x') FROM productor, lang;
INSERT INTO imagen_principal SELECT i, i || '.png', i || '_tn.png' FROM n;

INSERT INTO caldo SELECT i, r % 53 > 0, 1 + r % 20, 1 + r % 7, NULL, r % 31 = 0, 12 + r % 401 / 2.0, iif(r % 9 = 0, 4.5, NULL),
    iif(r % 11 = 0, 15, NULL), NULL, 1990 + r % 37, 1 + r / 20 % (WINES / 10), 11 + r % 13 / 2.0, (r % 23) || ' months', NULL,
    1 + r / 20 % 2, i, NULL, NULL FROM n;
INSERT INTO caldo_texto SELECT NULL, i, lang, char(65 + r % 26, 97 + r / 26 % 26, 97 + r / 676 % 26) || 'era Reserva ' || i
    FROM n, lang;
INSERT INTO caldo_etiqueta SELECT NULL, i, etiqueta.ID FROM n, etiqueta WHERE r / 100 % (3 + etiqueta.ID) = 0;
INSERT INTO caldo_componente SELECT NULL, i, 1 + r / 7 % 30 FROM n UNION ALL SELECT NULL, i, 31 + r / 11 % 30 FROM n;
INSERT INTO caldo_maridaje SELECT NULL, i, 1 + r % 3 FROM n;
INSERT INTO almacen SELECT NULL, 1, i, r % 41 FROM n;
