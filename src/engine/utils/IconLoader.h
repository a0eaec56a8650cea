#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Texture.h"
#include "engine/core/TextureRegistry.h"

namespace hb::engine {

/// Finds icon pictures and animated icon templates by name. The art is made in code: the
/// "Icons" folder is a list of named painters, painted into the texture registry on the first
/// LoadIcon; the "AnimatedIcons" folder is a list of templates. Both are kept for the run.
class IconLoader {
public:
    using Painter = std::function<Texture()>;
    struct NamedPainter {
        std::string name;
        Painter paint;
    };

    /// Sets the folders and the registry icons are painted into; forgets what was loaded.
    static void SetFolders(TextureRegistry& textures, std::vector<NamedPainter> icons,
                           std::vector<ObjectRef> animatedIcons);
    /// Back to no folders (tests).
    static void Reset();

    /// The texture id of the first icon called `id` (the sprite name is `id` too); 0 when
    /// none matches or no folder is set.
    static int LoadIcon(std::string_view id);
    /// The first live template called `id`, or nullptr.
    static SceneObject* LoadAnimatedIcon(std::string_view id);

    /// Painters for the game's stock shapes: "heart", "coin", "disc" (white, for tinting),
    /// "star", "gem", "flower", "lock".
    static std::vector<NamedPainter> ProceduralIcons(int sizePx = 64);
};

}  // namespace hb::engine
