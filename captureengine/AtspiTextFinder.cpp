#include "AtspiTextFinder.h"

#include <QString>

#include <atspi/atspi.h>

namespace lumeqa::captureengine {

namespace {

// An owned reference to a GObject.
template <class T> class Ref {
  public:
    Ref() = default;
    explicit Ref(T* object) : object_(object) {}
    ~Ref() { Reset(); }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Reset();
            object_ = other.object_;
            other.object_ = nullptr;
        }
        return *this;
    }
    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void Reset() {
        if (object_)
            g_object_unref(object_);
        object_ = nullptr;
    }

  private:
    T* object_ = nullptr;
};

// Clears the error of a call and tells whether there was one.
bool Failed(GError*& error) {
    if (!error)
        return false;
    g_clear_error(&error);
    return true;
}

bool IsShowing(AtspiAccessible* accessible) {
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(accessible));
    return states && atspi_state_set_contains(states.get(), ATSPI_STATE_SHOWING);
}

bool Contains(AtspiAccessible* accessible, int x, int y) {
    Ref<AtspiComponent> component(atspi_accessible_get_component_iface(accessible));
    if (!component)
        return false;
    GError* error = nullptr;
    gboolean inside =
        atspi_component_contains(component.get(), x, y, ATSPI_COORD_TYPE_SCREEN, &error);
    return !Failed(error) && inside;
}

// The deepest accessible at the point, starting from a window that contains it.
Ref<AtspiAccessible> DeepestAt(Ref<AtspiAccessible> current, int x, int y) {
    for (int depth = 0; depth < 64; ++depth) {
        Ref<AtspiComponent> component(atspi_accessible_get_component_iface(current.get()));
        if (!component)
            break;
        GError* error = nullptr;
        Ref<AtspiAccessible> next(atspi_component_get_accessible_at_point(
            component.get(), x, y, ATSPI_COORD_TYPE_SCREEN, &error));
        if (Failed(error) || !next || next.get() == current.get())
            break;
        current = std::move(next);
    }
    return current;
}

// Whether the character at `offset` is drawn at the point (its left edge included).
bool Covers(AtspiText* text, gint offset, int x, int y) {
    GError* error = nullptr;
    AtspiRect* box =
        atspi_text_get_character_extents(text, offset, ATSPI_COORD_TYPE_SCREEN, &error);
    if (Failed(error) || !box)
        return false;
    const bool inside = box->width > 0 && x >= box->x && x < box->x + box->width &&
                        (box->height <= 0 || (y >= box->y && y < box->y + box->height));
    g_free(box);
    return inside;
}

std::optional<AtspiTextFinder::Found> TextOf(AtspiAccessible* accessible, int x, int y) {
    Ref<AtspiText> text(atspi_accessible_get_text_iface(accessible));
    if (!text)
        return std::nullopt;
    GError* error = nullptr;
    // A password field is never read: it is a text object with nothing to report.
    const AtspiRole role = atspi_accessible_get_role(accessible, &error);
    if (!Failed(error) && role == ATSPI_ROLE_PASSWORD_TEXT)
        return AtspiTextFinder::Found{};
    gint offset = atspi_text_get_offset_at_point(text.get(), x, y, ATSPI_COORD_TYPE_SCREEN, &error);
    if (Failed(error) || offset < 0)
        return std::nullopt;
    gint count = atspi_text_get_character_count(text.get(), &error);
    if (Failed(error) || count <= 0)
        return std::nullopt;
    if (offset >= count)
        offset = count - 1;
    // Some toolkits answer with the nearest cursor position, which lies after the character
    // when the point is on its right half: then the character before it is the one there.
    if (offset > 0 && !Covers(text.get(), offset, x, y) && Covers(text.get(), offset - 1, x, y))
        --offset;
    const gint first = offset > AtspiTextFinder::Reach ? offset - AtspiTextFinder::Reach : 0;
    const gint last =
        count - offset > AtspiTextFinder::Reach + 1 ? offset + AtspiTextFinder::Reach + 1 : count;
    gchar* utf8 = atspi_text_get_text(text.get(), first, last, &error);
    if (Failed(error) || !utf8) {
        g_free(utf8);
        return std::nullopt;
    }
    AtspiTextFinder::Found found;
    found.text = QString::fromUtf8(utf8).toStdU32String();
    g_free(utf8);
    found.offset = static_cast<std::size_t>(offset - first);
    if (found.text.empty())
        return std::nullopt;
    return found;
}

} // namespace

struct AtspiTextFinder::Context {
    GMainContext* mainContext = nullptr;
};

AtspiTextFinder::AtspiTextFinder() {
    // atspi_init returns 0 when it connected now and 1 when it was connected already.
    int init = atspi_init();
    if (init != 0 && init != 1)
        return;
    context_ = new Context;
    context_->mainContext = g_main_context_new();
    atspi_set_main_context(context_->mainContext);
    atspi_set_timeout(CallTimeoutMs, 2 * CallTimeoutMs);
    ready_ = true;
    // The first look at the desktop starts the registry if it is not running yet: better now
    // than at the first capture.
    Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
    if (desktop) {
        GError* error = nullptr;
        atspi_accessible_get_child_count(desktop.get(), &error);
        Failed(error);
    }
}

AtspiTextFinder::~AtspiTextFinder() {
    if (ready_)
        atspi_exit();
    if (context_) {
        g_main_context_unref(context_->mainContext);
        delete context_;
    }
}

void AtspiTextFinder::Dispatch() {
    if (!context_)
        return;
    // Bounded, should the bus never fall quiet.
    for (int i = 0; i < 1000 && g_main_context_iteration(context_->mainContext, FALSE); ++i) {
    }
}

std::optional<AtspiTextFinder::Found> AtspiTextFinder::TextAt(int x, int y, long preferredProcess) {
    if (!ready_)
        return std::nullopt;
    Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
    if (!desktop)
        return std::nullopt;
    // Windows open and close between two captures: ask afresh.
    atspi_accessible_clear_cache(desktop.get());
    GError* error = nullptr;
    const gint applications = atspi_accessible_get_child_count(desktop.get(), &error);
    if (Failed(error))
        return std::nullopt;
    // First the applications of the process whose window lies under the point, then the rest.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0 && preferredProcess == 0)
            continue;
        for (gint a = 0; a < applications; ++a) {
            Ref<AtspiAccessible> application(
                atspi_accessible_get_child_at_index(desktop.get(), a, &error));
            if (Failed(error) || !application)
                continue;
            if (preferredProcess != 0) {
                const guint process = atspi_accessible_get_process_id(application.get(), &error);
                const bool preferred =
                    !Failed(error) && static_cast<long>(process) == preferredProcess;
                if (preferred != (pass == 0))
                    continue;
            }
            const gint windows = atspi_accessible_get_child_count(application.get(), &error);
            if (Failed(error))
                continue;
            for (gint w = 0; w < windows; ++w) {
                Ref<AtspiAccessible> window(
                    atspi_accessible_get_child_at_index(application.get(), w, &error));
                if (Failed(error) || !window)
                    continue;
                if (!IsShowing(window.get()) || !Contains(window.get(), x, y))
                    continue;
                Ref<AtspiAccessible> deepest = DeepestAt(std::move(window), x, y);
                if (auto found = TextOf(deepest.get(), x, y))
                    return found;
                // The window under the point has no text there: a window of another
                // application behind it does not show at the point either.
                if (pass == 0)
                    return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

} // namespace lumeqa::captureengine
