// Lets images and labels name their colour: `color: gold`.

#include "bake/core/Job.h"
#include "bake/scene/Draft.h"
#include "platform/core/Strings.h"

namespace korvane::bake {
namespace {

// Swaps a colour's name for its value, before the component is written out. The name may be
// followed by an opacity, which replaces the alpha of the named colour.
void NameColour(Job& job, DraftComponent& component) {
    if (component.type != "Image" && component.type != "Label") return;
    const Node written = component.fields["color"];
    // An absent colour, one that is not a single value and one that starts with '#' stay as they
    // are.
    if (!written.IsScalar() || written.Text().starts_with('#')) return;

    const size_t space = written.Text().find(' ');
    // "gold 0.5" gives "gold" here and leaves " 0.5" for the opacity. Without a space, `npos`
    // takes the whole text.
    const std::string name = written.Text().substr(0, space);
    const Node named = job.Load("ui/_colours.yaml")[name];
    if (!named) written.Fail("content/ui/_colours.yaml has no colour '{}'", name);
    Color color = named.As<Color>();
    if (space != std::string::npos) {
        const std::optional<float> opacity = ParseFloat(written.Text().substr(space));
        if (!opacity) written.Fail("only an opacity may follow a colour's name");
        color.a = *opacity;
    }
    component.fields = component.fields.MergedWith(Node::From({{"color", WriteField(color)}}, written));
}

void NameColours(Draft& draft) {
    draft.root.Visit([&](DraftObject& object) {
        for (DraftComponent& component : object.components) NameColour(draft.job, component);
    });
}

}  // namespace

KORVANE_SCENE_PASS(NameColours);

}  // namespace korvane::bake
