-- The tables of a small account, without an index. NUM stands for the type in which the copy stores its numbers.
CREATE TABLE configuracion (ID INTEGER PRIMARY KEY, clave, valor TEXT, cod_tipo_valor NUM);
CREATE TABLE fuentes (ID INTEGER PRIMARY KEY, pantalla, campotexto, tamano NUM);
CREATE TABLE idioma (ID INTEGER PRIMARY KEY, idioma, codigo, orden NUM, activo_carta NUM);
CREATE TABLE categoria (ID INTEGER PRIMARY KEY, tabla, cod_tipo_categoria NUM, mapa NUM, orden NUM, activo NUM, imagen_principal_dim_tn);
CREATE TABLE categoria_texto (ID INTEGER PRIMARY KEY, ID_categoria NUM, ID_idioma NUM, categoria_texto);
CREATE TABLE campo (ID INTEGER PRIMARY KEY, ID_categoria NUM, campo, cod_tipo_campo NUM, multiidioma NUM, lista_carta_orden NUM, ficha_datos_orden NUM, ficha_tabs_orden NUM, ID_campo_dependencia NUM);
CREATE TABLE campo_texto (ID INTEGER PRIMARY KEY, ID_campo NUM, ID_idioma NUM, campo_texto);
CREATE TABLE pais (ID INTEGER PRIMARY KEY, cod_continente NUM);
CREATE TABLE pais_texto (ID INTEGER PRIMARY KEY, ID_pais NUM, ID_idioma NUM, pais_texto);
CREATE TABLE tipo (ID INTEGER PRIMARY KEY, orden NUM);
CREATE TABLE tipo_texto (ID INTEGER PRIMARY KEY, ID_tipo NUM, ID_idioma NUM, tipo_texto);
CREATE TABLE etiqueta (ID INTEGER PRIMARY KEY, icono NUM, fueradelista NUM, sinprecio NUM, oculta NUM);
CREATE TABLE etiqueta_texto (ID INTEGER PRIMARY KEY, ID_etiqueta NUM, ID_idioma NUM, etiqueta_texto);
CREATE TABLE componente (ID INTEGER PRIMARY KEY, ID_categoria NUM);
CREATE TABLE componente_texto (ID INTEGER PRIMARY KEY, ID_componente NUM, ID_idioma NUM, componente_texto);
CREATE TABLE productor (ID INTEGER PRIMARY KEY, productor);
CREATE TABLE historia (ID INTEGER PRIMARY KEY, ID_productor NUM, ID_idioma NUM, historia);
CREATE TABLE cierre (ID INTEGER PRIMARY KEY, cierre);
CREATE TABLE maridaje (ID INTEGER PRIMARY KEY, maridaje);
CREATE TABLE imagen_principal (ID INTEGER PRIMARY KEY, imagen_principal, imagen_principal_tn);
CREATE TABLE imagen_detalle (ID INTEGER PRIMARY KEY, imagen_detalle, imagen_detalle_tn);
CREATE TABLE almacen (ID INTEGER PRIMARY KEY, ID_categoria NUM, ID_articulo NUM, unidades NUM);
CREATE TABLE almacen_abiertas (ID INTEGER PRIMARY KEY, ID_categoria NUM, ID_articulo NUM, unidades NUM);

CREATE TABLE caldo (ID INTEGER PRIMARY KEY, activo NUM, ID_pais NUM, ID_tipo NUM, orden NUM, destacado NUM, precio NUM, precio_copa NUM, precio_tienda NUM, recargo_terraza NUM, anada NUM, ID_productor NUM, grado NUM, crianza, listo NUM, ID_cierre NUM, ID_imagen_principal NUM, ID_imagen_detalle NUM, ID_proveedor NUM);
CREATE TABLE caldo_texto (ID INTEGER PRIMARY KEY, ID_caldo NUM, ID_idioma NUM, nombre);
CREATE TABLE caldo_etiqueta (ID INTEGER PRIMARY KEY, ID_caldo NUM, ID_etiqueta NUM);
CREATE TABLE caldo_componente (ID INTEGER PRIMARY KEY, ID_caldo NUM, ID_componente NUM);
CREATE TABLE caldo_maridaje (ID INTEGER PRIMARY KEY, ID_caldo NUM, ID_maridaje NUM);

CREATE TABLE fuente (ID INTEGER PRIMARY KEY, activo NUM, ID_tipo NUM, destacado NUM);
CREATE TABLE fuente_etiqueta (ID INTEGER PRIMARY KEY, ID_fuente NUM, ID_etiqueta NUM);

CREATE TABLE m_menu (ID INTEGER PRIMARY KEY, activo NUM, ID_m_tipo NUM, orden NUM, destacado NUM, precio NUM, precio_media NUM, recargo_terraza NUM, ID_m_imagen NUM, ID_m_temamenu NUM);
CREATE TABLE m_menu_texto (ID INTEGER PRIMARY KEY, ID_m_menu NUM, ID_idioma NUM, nombre, descripcion);
CREATE TABLE m_tipo (ID INTEGER PRIMARY KEY, orden NUM);
CREATE TABLE m_tipo_texto (ID INTEGER PRIMARY KEY, ID_m_tipo NUM, ID_idioma NUM, m_tipo_texto);
CREATE TABLE m_imagen (ID INTEGER PRIMARY KEY, m_imagen, m_imagen_tn);
CREATE TABLE m_caracteristica (ID INTEGER PRIMARY KEY, m_caracteristica, excl NUM);
CREATE TABLE m_alergeno (ID INTEGER PRIMARY KEY, m_alergeno);
CREATE TABLE m_menu_m_caracteristica (ID INTEGER PRIMARY KEY, ID_m_menu NUM, ID_m_caracteristica NUM);
CREATE TABLE m_menu_m_alergeno (ID INTEGER PRIMARY KEY, ID_m_menu NUM, ID_m_alergeno NUM);
CREATE TABLE m_menu_maridaje (ID INTEGER PRIMARY KEY, ID_m_menu NUM, ID_maridaje NUM);
