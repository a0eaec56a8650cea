/*
 * Submits a world object's picture to the draw context, as a vector shape when one is set and
 * otherwise as a quad. The texture id is looked up by name while drawing and kept until SetSprite
 * changes the name; sorting is stored on the scene object, not here.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/core/DrawContext.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

void SpriteRenderer::SetSprite(std::string name) {
    if (name != sprite_) {
        sprite_ = std::move(name);
        spriteId_ = 0;
    }
}

void SpriteRenderer::SetSorting(SortingLayer layer, int order) { Object().SetSorting(layer, order); }

SortingLayer SpriteRenderer::Layer() const { return Object().EffectiveSortingLayer(); }

int SpriteRenderer::Order() const { return Object().EffectiveSortingOrder(); }

void SpriteRenderer::Draw(DrawContext& context) {
    if (Object().IsUi() || color_.a <= 0) {
        return;
    }
    Rect bounds = LocalBounds();
    if (flipX_) {
        // A rectangle at x -1 with width 2 becomes x 1 with width -2: the same area, mirrored.
        bounds.x += bounds.width;
        bounds.width = -bounds.width;  // the quad's corners swap sides
    }
    if (shape_) {
        context.AddShape(*shape_, bounds, color_);
        return;
    }
    if (!sprite_.empty() && spriteId_ == 0) {
        spriteId_ = context.Textures().Find(sprite_);
        if (spriteId_ == 0) {
            return;
        }
    }
    context.AddQuad(bounds, color_, spriteId_);
}

}  // namespace hb::engine
