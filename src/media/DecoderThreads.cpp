#include "media/DecoderThreads.h"

#include <glib-object.h>

#include <string_view>

namespace tarvex {

namespace {

/// Enough for the videos of a tablet, which are at most of its screen's size.
constexpr int decoderThreads = 2;

gboolean onElementAdded(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    // The bin, then the element. The decoder is added before it opens, so the limit is in time.
    GObject* element = count > 1 ? static_cast<GObject*>(g_value_get_object(&values[1])) : nullptr;
    if (element && std::string_view(G_OBJECT_TYPE_NAME(element)).starts_with("avdec_")
        && g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads"))
        g_object_set(element, "max-threads", decoderThreads, nullptr);
    return TRUE;
}

} // namespace

void limitDecoderThreads()
{
    static bool hooked = false;
    if (hooked)
        return;
    // The framework's types exist once its first player has been made.
    const GType bin = g_type_from_name("GstBin");
    const guint added = bin ? g_signal_lookup("element-added", bin) : 0;
    hooked = added && g_signal_add_emission_hook(added, 0, onElementAdded, nullptr, nullptr) != 0;
}

} // namespace tarvex
