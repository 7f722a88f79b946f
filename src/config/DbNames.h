/*
 * Holds the schema's names as shared string constants, so that each spelling stands in one place.
 * Some are complete names, others are pieces that gain meaning only when joined to a table or
 * column name. The text on the right must match the database exactly, while the constant on the
 * left can be renamed freely along with its uses.
 */
#pragma once

#include <QString>

/// The tables and columns of the offline copy. The schema is the data server's, so the names are a file format.
///
/// Its rules: every table has the key "ID"; "ID_t" refers to table t; a look-up table t holds its names in the column
/// t; translations lie in "t_texto"; "a_b" relates the items of a to the rows of b; a picture column c has its
/// thumbnail in "c_tn".
namespace tarvex::DbNames {

// Tables
inline const QString TBL_Field = QStringLiteral("campo");
inline const QString TBL_Lang = QStringLiteral("idioma");
inline const QString TBL_Categ = QStringLiteral("categoria");
inline const QString TBL_Country = QStringLiteral("pais");
inline const QString TBL_Region = QStringLiteral("region");
// A different table from "m_tipo" below. References keep them apart: "ID_tipo" and "ID_m_tipo".
inline const QString TBL_Type = QStringLiteral("tipo");
// This text is also a keyword in some SQL dialects. Quoted as an identifier it is a plain name.
inline const QString TBL_DO = QStringLiteral("do");
inline const QString TBL_Producer = QStringLiteral("productor");
inline const QString TBL_Presentation = QStringLiteral("presentacion");
inline const QString TBL_Pairing = QStringLiteral("maridaje");
inline const QString TBL_Component = QStringLiteral("componente");
inline const QString TBL_Stock = QStringLiteral("almacen");
// Has the shape "a_b" of a relation, but is written out as a name of its own, and no table
// "abiertas" is listed here.
inline const QString TBL_Stock_Opened = QStringLiteral("almacen_abiertas");
inline const QString TBL_Settings = QStringLiteral("configuracion");
inline const QString TBL_Image_Main = QStringLiteral("imagen_principal");
inline const QString TBL_Image_Detail = QStringLiteral("imagen_detalle");
// The "m_" belongs to the table's name and stays in every name derived from it, as in "ID_m_menu".
inline const QString TBL_Menu_List = QStringLiteral("m_menu");
inline const QString TBL_Menu_Feature = QStringLiteral("m_caracteristica");
inline const QString TBL_Menu_Allergen = QStringLiteral("m_alergeno");
inline const QString TBL_Menu_Type = QStringLiteral("m_tipo");
inline const QString TBL_Menu_Image = QStringLiteral("m_imagen");
inline const QString TBL_Menu_Theme = QStringLiteral("m_temamenu");
inline const QString TBL_Provider = QStringLiteral("proveedor");
inline const QString TBL_Tag = QStringLiteral("etiqueta");
inline const QString TBL_Fonts = QStringLiteral("fuentes");

// Pieces that are joined to other names
inline const QString TBL_Rel_Sep = QStringLiteral("_");
// Brings its own underscore, so TBL_Rel_Sep must not be added: "region" gives "region_texto".
inline const QString TBL_Text_Suff = QStringLiteral("_texto");
// Goes in front of a table's name: "pais" gives "ID_pais". The key of a table itself is the bare
// "ID".
inline const QString FLD_Common_IdPref = QStringLiteral("ID_");
inline const QString FLD_Field_Depend_Suff = QStringLiteral("_dependencia");
// Like the other suffixes it starts with the underscore, so a column "c" gives "c_dim".
inline const QString FLD_Image_Dim_Suff = QStringLiteral("_dim");
inline const QString FLD_Image_Tn_Suff = QStringLiteral("_tn");

// Columns that many tables share
inline const QString FLD_Common_Id = QStringLiteral("ID");
inline const QString FLD_Common_Active = QStringLiteral("activo");
inline const QString FLD_Common_Highlight = QStringLiteral("destacado");
inline const QString FLD_Common_Order = QStringLiteral("orden");
// Not the name column of a look-up table, which by the rule above is called like its table:
// "region" in "region".
inline const QString FLD_Common_Name = QStringLiteral("nombre");
inline const QString FLD_Common_Article = QStringLiteral("articulo");
// Also the beginning of most of the price columns below, so a search for this text as a prefix
// finds those too. Compare the whole name.
inline const QString FLD_Common_Price = QStringLiteral("precio");
inline const QString FLD_Common_Price_Glass = QStringLiteral("precio_copa");
inline const QString FLD_Common_Price_Shop = QStringLiteral("precio_tienda");
inline const QString FLD_Common_Price_Shot = QStringLiteral("precio_chupito");
inline const QString FLD_Common_Price_Bottle = QStringLiteral("precio_botella");
inline const QString FLD_Common_Price_Premium = QStringLiteral("precio_premium");
inline const QString FLD_Common_Price_HalfRation = QStringLiteral("precio_media");
inline const QString FLD_Common_Price_Extra = QStringLiteral("precio_extra");
// The extra part stands in front here, so this name cannot be built by adding a suffix to
// FLD_Common_Price_Extra.
inline const QString FLD_Common_Price_Extra_Desc = QStringLiteral("desc_precio_extra");
// Does not contain "precio", so code that picks price columns by that word would pass it over.
inline const QString FLD_Common_Outdoor_Surcharge = QStringLiteral("recargo_terraza");

// Columns of one kind of table
inline const QString FLD_Field_TypeCode = QStringLiteral("cod_tipo_campo");
inline const QString FLD_Field_Multilang = QStringLiteral("multiidioma");
// This and the next two are orders of their own, separate from the shared "orden".
inline const QString FLD_Field_Public_List_Order = QStringLiteral("lista_carta_orden");
inline const QString FLD_Field_Record_Data_Order = QStringLiteral("ficha_datos_orden");
inline const QString FLD_Field_Record_Tabs_Order = QStringLiteral("ficha_tabs_orden");
inline const QString FLD_Lang_Code = QStringLiteral("codigo");
// A column separate from "activo", so a test of one says nothing about the other.
inline const QString FLD_Lang_Active_Public = QStringLiteral("activo_carta");
inline const QString FLD_Categ_Table = QStringLiteral("tabla");
inline const QString FLD_Categ_Map = QStringLiteral("mapa");
// Starts with "cod_" and not "ID_", so by the rules above it is no reference to the table "tipo".
inline const QString FLD_Categ_TypeCode = QStringLiteral("cod_tipo_categoria");
// Spelled with a plain "n", as is "tamano" below. All names here are ASCII, and a spelling with
// "ñ" would name another column.
inline const QString FLD_Wine_Vintage = QStringLiteral("anada");
inline const QString FLD_Wine_Soil = QStringLiteral("suelo");
inline const QString FLD_Stock_Units = QStringLiteral("unidades");
inline const QString FLD_Settings_Key = QStringLiteral("clave");
inline const QString FLD_Settings_Value = QStringLiteral("valor");
inline const QString FLD_Settings_ValueTypeCode = QStringLiteral("cod_tipo_valor");
inline const QString FLD_Country_ContinentCode = QStringLiteral("cod_continente");
inline const QString FLD_Menu_Description = QStringLiteral("descripcion");
inline const QString FLD_Menu_Feature_Exclusive = QStringLiteral("excl");
inline const QString FLD_Tag_OutOfList = QStringLiteral("fueradelista");
inline const QString FLD_Tag_NoPrice = QStringLiteral("sinprecio");
inline const QString FLD_Tag_Hidden = QStringLiteral("oculta");
inline const QString FLD_Tag_Icon = QStringLiteral("icono");
inline const QString FLD_Fonts_Screen = QStringLiteral("pantalla");
// One word without an underscore. "campo_texto" is something else: the translations of the table
// "campo".
inline const QString FLD_Fonts_TextField = QStringLiteral("campotexto");
inline const QString FLD_Fonts_Size = QStringLiteral("tamano");

} // namespace tarvex::DbNames
