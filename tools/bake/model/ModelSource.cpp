/*
 * Finds a definition by name and follows its "extends" to the base, filling in arguments on the
 * way. Each step searches the file of the layer before it first, so a base may be a part of the
 * same file. The layers end up base first, and Settings relies on that when it lets later ones
 * win.
 */
#include "bake/model/ModelSource.h"

#include "bake/model/Values.h"

namespace korvane::bake {
namespace {

constexpr size_t kLongestChain = 16;

ModelLayer FindDefinition(Job& job, const Node& name, const Node& nearFile, const std::string& folder) {
    for (const char* list : {"parts", "models"}) {
        const Node body = nearFile[list][name.Text()];
        if (body) return {nearFile, body.IsList() ? Node::MapOf({{"shapes", body}}, body) : body};
    }
    const Path path = Path(folder) / name.Text();
    // "trees/oak" is sought as models/trees/oak.yaml and then as "oak" in models/trees.yaml. A
    // file with "models" is a family and no model itself, so it is passed over here.
    if (const std::string own = path.string() + ".yaml"; job.HasContent(own) && !job.Load(own)["models"]) {
        return {job.Load(own), job.Load(own)};
    }
    if (const std::string family = path.parent_path().string() + ".yaml"; job.HasContent(family)) {
        const Node file = job.Load(family);
        if (const Node body = file["models"][path.filename().string()]) return {file, body};
    }
    name.Fail("there is no \"{}\" among the {}", name.Text(), folder);
}

}  // namespace

Node ModelSource::Settings() const {
    Node settings;
    for (const ModelLayer& layer : layers) settings = settings.MergedWith(layer.body);
    return settings;
}

ModelSource LoadModelSource(Job& job, const Node& name, const Node& arguments, const Node& nearFile,
                            const std::string& folder) {
    ModelSource source;
    Node next = name, given = arguments, file = nearFile;
    while (next) {
        if (source.layers.size() == kLongestChain) name.Fail("\"{}\" seems to extend itself", name.Text());
        ModelLayer layer = FindDefinition(job, next, file, folder);
        if (layer.body.IsList()) layer.body = Node::MapOf({{"shapes", layer.body}}, layer.body);
        const Node declared = layer.body["params"];
        KeyList own, others;
        for (const auto& entry : given.Entries()) (declared[entry.key] ? own : others).push_back(entry.key);

        // Arguments that this layer does not declare are for the one that it extends.
        const Node taken = layer.body["extends"] ? given.Without(others) : given;
        layer.parameters = declared.MergedWith(taken);
        // Parameters are filled in before "extends" and "with" are read, so both may depend on
        // them.
        layer.body = layer.body.Without({"parts"}).Applied(taken);
        next = layer.body["extends"];
        // If "size" is declared here and "color" is not, "color" travels on to the base and wins
        // over the same key in "with".
        given = layer.body["with"].MergedWith(given.Without(own));
        file = layer.file;
        source.layers.insert(source.layers.begin(), std::move(layer));
    }
    return source;
}

}  // namespace korvane::bake
