/*
 * Shows draw lists on an SDL window in one of two ways, chosen once when the surface is made. With
 * a suitable accelerated renderer, pixels go into page textures and batches are drawn from them as
 * indexed triangles. Otherwise PictureSurface draws into a bitmap in memory, which is then
 * converted into the window's own pixel format. Both stand behind Surface, so callers need not
 * know which they got.
 */
#include "engine/draw/window_surface.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/draw/picture_surface.h"

namespace mirelo {
namespace {

using RendererPointer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

// Expects colours already multiplied by their alpha: the source is added whole and only the target
// is dimmed. 0.5 at alpha 0.5 over 0.4 gives 0.5 + 0.4 * 0.5 = 0.7.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class DriverSurface : public Surface {
public:
    explicit DriverSurface(RendererPointer renderer) : renderer(std::move(renderer)) {}

    void Upload(int page, glm::ivec2 corner, const Bitmap& bitmap) override {
        // The page may be new: an upload to page 2 needs three textures.
        MakePages(page + 1);
        const SDL_Rect place{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
        SDL_UpdateTexture(pages[page], &place, bitmap.pixels.data(), bitmap.size.x * 4);
    }

    void Draw(const DrawList& list) override {
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_RenderClear(renderer.get());
        for (const DrawList::Batch& batch : list.batches) {
            if (batch.clip.Empty()) continue;
            const glm::ivec2 corner = batch.clip.min, size = batch.clip.Size();
            const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
            SDL_RenderSetClipRect(renderer.get(), &clip);
            // Indices count from the start of the whole vertex list, so a batch passes all the
            // vertices but only its own run of indices.
            const Vertex& first = list.vertices.front();
            SDL_RenderGeometryRaw(renderer.get(), pages[batch.page], &first.position.x, sizeof(Vertex),
                                  reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                                  sizeof(Vertex), static_cast<int>(list.vertices.size()),
                                  &list.indices[batch.firstIndex], batch.indexCount, sizeof(int));
        }
        SDL_RenderPresent(renderer.get());
    }

    // Only appends, so a texture's place in the vector stays its page number.
    void MakePages(int count) override {
        while (std::ssize(pages) < count) {
            SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                     PageSize().x, PageSize().y);
            if (!texture) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
            SDL_SetTextureBlendMode(texture, PremultipliedBlend());
            pages.push_back(texture);
        }
    }

private:
    void DropPages() override {
        for (SDL_Texture* texture : pages) SDL_DestroyTexture(texture);
        pages.clear();
    }

    RendererPointer renderer;
    std::vector<SDL_Texture*> pages;  // owned by the renderer
};

class MemorySurface : public PictureSurface {
public:
    explicit MemorySurface(SDL_Window& window) : window(window) {}

    void Draw(const DrawList& list) override {
        // Fetched anew for each frame, because SDL invalidates the window surface when the window
        // changes size.
        SDL_Surface* shown = SDL_GetWindowSurface(&window);
        if (!shown) throw std::runtime_error(fmt::format("cannot draw on the window: {}", SDL_GetError()));
        if (Picture().size != glm::ivec2(shown->w, shown->h)) Resize({shown->w, shown->h});
        PictureSurface::Draw(list);
        SDL_ConvertPixels(shown->w, shown->h, SDL_PIXELFORMAT_RGBA32, Picture().pixels.data(), shown->w * 4,
                          shown->format->format, shown->pixels, shown->pitch);
        SDL_UpdateWindowSurface(&window);
    }

private:
    SDL_Window& window;
};

}  // namespace

std::unique_ptr<Surface> MakeWindowSurface(SDL_Window& window) {
    RendererPointer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer);
    // Doubles as a test, since SDL renderers need not support custom blend modes. A renderer that
    // fails it is destroyed on return, before the memory surface first draws; SDL does not allow a
    // renderer and a window surface on the same window.
    if (renderer && SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) == 0) {
        return std::make_unique<DriverSurface>(std::move(renderer));
    }
    spdlog::warn("no graphics driver ({}); drawing will be slow", SDL_GetError());
    return std::make_unique<MemorySurface>(window);
}

}  // namespace mirelo
