/*
 * Holds the renderer's GLSL programs as text. Most constants are whole shaders with their own
 * #version line; kSurfaceFragment and kColorFragment are not, and must be joined as a version
 * line, then kFog, then the body, because both call FogVisibility and read u_fogColor. The surface
 * path hands world position, normal and UV to a fragment stage that lights, fogs and then
 * premultiplies. Vertex attributes have fixed locations: a_model fills 3 to 6 and a_normalMatrix 7
 * to 9, and kDepthVertex reuses 0 and 3, so the same buffers fit both. The sky and screen shaders
 * read no attributes and build one covering triangle from gl_VertexID.
 */
#pragma once
// GLSL 3.30 sources of the renderer's programs.

namespace engine::shaders {

// Lit and unlit surfaces: Lambert diffuse and Blinn highlights from the directional light, up to
// four point lights, ambient, one PCF-filtered shadow map and fog.
// The model and normal matrices come per instance, so one draw covers every renderer of a group.
inline constexpr const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in mat4 a_model;
layout(location = 7) in mat3 a_normalMatrix;
uniform mat4 u_viewProj;
uniform vec4 u_mainST;
uniform float u_tileSize;  // metres one repeat of the texture covers; 0 keeps the mesh's UVs
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
  vec4 world = a_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = a_normalMatrix * a_normal;
  vec2 uv = a_uv;
  if (u_tileSize > 0.0) {
    // Projected along the object's own axes at its scale: a long platform repeats the texture
    // instead of stretching one, and the pattern rides along when the platform moves.
    vec3 p = a_position * vec3(length(a_model[0].xyz), length(a_model[1].xyz), length(a_model[2].xyz));
    vec3 n = abs(a_normal);
    uv = (n.x >= n.y && n.x >= n.z ? p.zy : (n.y >= n.z ? p.xz : p.xy)) / u_tileSize;
  }
  v_uv = uv * u_mainST.xy + u_mainST.zw;
  gl_Position = u_viewProj * world;
}
)";

// Text to place after the version line and before a fragment body. FogVisibility gives 1 for a
// clear view and 0 for full fog. Linear fog from 10 to 50 at distance 20 gives (50 - 20) / 40 =
// 0.75; the 1e-4 floor keeps equal start and end from dividing by zero. With density 0.1, modes 2
// and 3 agree at distance 10 (0.37) but give 0.14 and 0.02 at 20. Other modes mean no fog.
inline constexpr const char* kFog = R"(
uniform int u_fogMode;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 u_fogColor;
uniform vec3 u_fogParams;  // density, start, end
uniform vec3 u_cameraPos;
float FogVisibility(vec3 world) {
  float d = length(world - u_cameraPos);
  if (u_fogMode == 1) return clamp((u_fogParams.z - d) / max(u_fogParams.z - u_fogParams.y, 1e-4), 0.0, 1.0);
  if (u_fogMode == 2) return exp(-u_fogParams.x * d);
  if (u_fogMode == 3) { float k = u_fogParams.x * d; return exp(-k * k); }
  return 1.0;
}
)";

// Needs kFog in front, which also declares u_cameraPos for the highlight; ALPHA_TEST must be
// defined before this text. Shadows dim only the directional light, so ambient and point lights
// still reach shadowed places, and points outside the shadow map count as lit. With strength 0.6 a
// fully shadowed point keeps 0.4 of that light. A point light of range 10 at distance 5 falls to
// 0.5 * 0.5 = 0.25. u_pointCount must not exceed 4, the size of the arrays. Fog comes before
// premultiplying so that the fog's colour is scaled by alpha too.
inline constexpr const char* kSurfaceFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
uniform sampler2D u_texture;
uniform int u_textured;  // 0: plain colour, no texture to sample
uniform sampler2DShadow u_shadowMap;
uniform vec4 u_color;
uniform int u_lit;
uniform vec3 u_lightDir;  // towards the light
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_gloss;
uniform float u_shininess;  // the highlight's exponent, from the gloss
uniform int u_shadow;  // 0 none, 1 hard, 2 soft
uniform float u_shadowStrength;
uniform mat4 u_lightViewProj;
uniform float u_shadowTexel;
uniform int u_pointCount;
uniform vec3 u_pointPos[4];
uniform vec3 u_pointColor[4];
uniform float u_pointRange[4];
uniform int u_premultiply;
#ifdef ALPHA_TEST
uniform float u_cutoff;
#endif
out vec4 o_color;

float Shadow(vec3 n) {
  if (u_shadow == 0) return 1.0;
  // Pushed along the normal so a surface does not shadow itself.
  vec4 ls = u_lightViewProj * vec4(v_world + n * (u_shadowTexel * 1.5), 1.0);
  vec3 c = ls.xyz / ls.w * 0.5 + 0.5;
  if (c.z >= 1.0 || any(lessThan(c.xy, vec2(0.0))) || any(greaterThan(c.xy, vec2(1.0)))) return 1.0;
  float lit = 0.0;
  if (u_shadow == 1) {
    lit = texture(u_shadowMap, c);
  } else {
    // Four bilinear compares half a texel out soften the edge about as much as nine did.
    vec2 texel = 0.5 / vec2(textureSize(u_shadowMap, 0));
    lit = texture(u_shadowMap, c + vec3(-texel.x, -texel.y, 0.0)) +
          texture(u_shadowMap, c + vec3(texel.x, -texel.y, 0.0)) +
          texture(u_shadowMap, c + vec3(-texel.x, texel.y, 0.0)) +
          texture(u_shadowMap, c + vec3(texel.x, texel.y, 0.0));
    lit *= 0.25;
  }
  return mix(1.0, lit, u_shadowStrength);
}

void main() {
  vec4 albedo = u_color;
  if (u_textured != 0) albedo *= texture(u_texture, v_uv);
#ifdef ALPHA_TEST
  // Only this variant may discard: a shader that can discard loses the early depth test.
  if (albedo.a < u_cutoff) discard;
#endif
  vec3 rgb = albedo.rgb;
  if (u_lit != 0) {
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(u_cameraPos - v_world);
    float ndl = max(dot(n, u_lightDir), 0.0);
    float shadow = ndl > 0.0 ? Shadow(n) : 1.0;
    vec3 h = normalize(u_lightDir + toEye);
    float shine = ndl > 0.0 ? pow(max(dot(n, h), 0.0), u_shininess) * u_gloss * 0.4 : 0.0;
    vec3 diffuse = u_ambient + u_lightColor * ndl * shadow;
    vec3 highlight = u_lightColor * shine * shadow;
    for (int i = 0; i < u_pointCount; ++i) {
      vec3 d = u_pointPos[i] - v_world;
      float dist = length(d);
      float fall = clamp(1.0 - dist / u_pointRange[i], 0.0, 1.0);
      diffuse += u_pointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * fall * fall;
    }
    rgb = albedo.rgb * diffuse + highlight;
  }
  rgb = mix(u_fogColor, rgb, FogVisibility(v_world));
  if (u_premultiply != 0) rgb *= albedo.a;
  o_color = vec4(rgb, albedo.a);
}
)";

// Depth only, for the shadow map.
inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 3) in mat4 a_model;
uniform mat4 u_viewProj;
void main() { gl_Position = u_viewProj * (a_model * vec4(a_position, 1.0)); }
)";
// Nothing to output: the depth comes from gl_Position and is written without any help from here.
// No texture is read and nothing is discarded, so a mesh drawn with it fills the shadow map with
// its whole triangles.
inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// The sky behind everything: a gradient over the view direction's height, or a panorama.
// The far plane maps to the world affinely, so its points can be found per vertex and
// interpolated; only the normalising is left per pixel.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 u_inverseViewProj;
uniform vec3 u_cameraPos;
out vec3 v_dir;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vec4 far = u_inverseViewProj * vec4(p, 1.0, 1.0);
  v_dir = far.xyz / far.w - u_cameraPos;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";
// The gradient bends with u_exponent: at dir.y 0.25, exponent 1 is a quarter of the way to the top
// colour and 0.5 is half. In a panorama +z lands at u 0.5, +x at 0.75 and the horizon at v 0.5;
// the clamp keeps rounding in normalize from pushing asin out of its range. Haze covers panoramas
// as well: with u_haze.w 0.2, a direction at height 0.1 is half fog colour. The sun comes after
// the haze, so haze does not dim it; the glow is added, while the disc replaces the colour, with a
// narrow smoothstep to soften its edge.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 v_dir;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_bottom;
uniform float u_exponent;
uniform int u_panorama;
uniform sampler2D u_texture;
uniform vec4 u_tint;
uniform vec3 u_sunDir;    // towards the sun
uniform vec3 u_sunColor;  // black: no sun
uniform vec2 u_sun;       // cosine of the disc's angular radius, glow strength
uniform vec4 u_haze;      // the fog's colour, and how high over the horizon it climbs (0 none)
out vec4 o_color;
void main() {
  vec3 dir = normalize(v_dir);
  vec3 c;
  if (u_panorama != 0) {
    vec2 uv = vec2(atan(dir.x, dir.z) / 6.2831853 + 0.5, asin(clamp(dir.y, -1.0, 1.0)) / 3.1415927 + 0.5);
    c = texture(u_texture, uv).rgb * u_tint.rgb;
  } else if (dir.y >= 0.0) {
    c = mix(u_horizon, u_top, pow(dir.y, u_exponent));
  } else {
    c = mix(u_horizon, u_bottom, pow(-dir.y, u_exponent));
  }
  // The fog's colour low down, so far objects fade into the sky instead of into a band.
  if (u_haze.w > 0.0) c = mix(u_haze.rgb, c, smoothstep(0.0, u_haze.w, abs(dir.y)));
  float toSun = dot(dir, u_sunDir);
  float glow = pow(max(toSun, 0.0), 48.0) * u_sun.y;
  float disc = smoothstep(u_sun.x - 0.00015, u_sun.x + 0.00015, toSun);
  c = mix(c + u_sunColor * glow, u_sunColor, disc);
  o_color = vec4(c, 1.0);
}
)";

// Coloured, textured triangles: sprites and particles in the world (fogged), the UI on screen.
inline constexpr const char* kColorVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_world;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_world = a_position;
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";
// Needs kFog in front. Mixing the fog's colour into an additive sprite would add that colour to a
// picture already fogged, so there the colour is scaled down instead: visibility 0.25 leaves a
// quarter of its light. Alpha is left alone. Screen-space drawing needs u_fogMode 0, since v_world
// then holds no world position; visibility is 1 and both branches return the colour unchanged.
inline constexpr const char* kColorFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec3 v_world;
uniform sampler2D u_texture;
uniform int u_fogToBlack;  // additive blending fades into the fog by going dark
out vec4 o_color;
void main() {
  vec4 c = texture(u_texture, v_uv) * v_color;
  float f = FogVisibility(v_world);
  c.rgb = u_fogToBlack != 0 ? c.rgb * f : mix(u_fogColor, c.rgb, f);
  o_color = c;
}
)";

// The screen effects in one pass over a camera's picture: the water's wavering and tint, a blur,
// vignetting. Drawn as one triangle over the whole screen.
inline constexpr const char* kScreenVertex = R"(#version 330 core
out vec2 v_uv;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
// The steps build on each other: the wavering moves the lookup, Picture blurs around the moved
// point, then come tint, ripples and the vignette, which uses the unmoved v_uv so its frame stays
// still. The blur weights add up to one, 0.2 + 6 * 0.08 + 0.32, so brightness is kept; swapping x
// and y turns the outer ring by half a step. At 1920 by 1080, u_texel.y / u_texel.x is 1.78, the
// aspect ratio. A vignette smoothness of 0.4 starts darkening at d = 0.6; it must be above 0, as
// smoothstep is undefined for equal edges.
inline constexpr const char* kScreenFragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_texture;
uniform vec2 u_texel;         // one pixel in texture units
uniform float u_blurRadius;   // pixels; 0 off
uniform vec2 u_vignette;      // intensity (0 off), smoothness
uniform vec3 u_vignetteColor;
uniform int u_water;
uniform vec4 u_waterColor;
uniform vec3 u_ripple;        // ripple strength, ripple scale, wavering
uniform float u_time;
out vec4 o_color;

// Two rings of six round the centre, the outer turned half a step: smooth enough for a soft
// look at thirteen reads a pixel.
const vec2 kRing[6] = vec2[6](vec2(1.0, 0.0), vec2(0.5, 0.866), vec2(-0.5, 0.866),
                              vec2(-1.0, 0.0), vec2(-0.5, -0.866), vec2(0.5, -0.866));
vec3 Picture(vec2 uv) {
  vec3 c = texture(u_texture, uv).rgb;
  if (u_blurRadius <= 0.0) return c;
  vec2 r = u_texel * u_blurRadius;
  vec3 inner = vec3(0.0), outer = vec3(0.0);
  for (int i = 0; i < 6; ++i) {
    inner += texture(u_texture, uv + kRing[i] * r * 0.5).rgb;
    outer += texture(u_texture, uv + kRing[i].yx * r).rgb;
  }
  return c * 0.2 + inner * 0.08 + outer * (0.32 / 6.0);
}

void main() {
  vec2 uv = v_uv;
  // Square ripples whatever the screen's shape.
  vec2 p = vec2(v_uv.x * u_texel.y / u_texel.x, v_uv.y) * u_ripple.y;
  if (u_water != 0)
    uv += u_ripple.z * vec2(sin(p.y * 1.7 + u_time * 1.3), cos(p.x * 1.3 + u_time * 1.1));
  vec3 c = Picture(clamp(uv, vec2(0.0), vec2(1.0)));
  if (u_water != 0) {
    float w = sin(p.x + u_time) * sin(p.y * 1.3 - u_time * 0.8) +
              0.6 * sin((p.x - p.y) * 0.7 + u_time * 1.7);
    float ripple = pow(clamp(w * 0.5, 0.0, 1.0), 2.0);
    // Darker with depth: the bottom of the view is further under.
    c = mix(c, u_waterColor.rgb, u_waterColor.a) * mix(0.8, 1.0, v_uv.y);
    c += vec3(ripple * u_ripple.x);
  }
  if (u_vignette.x > 0.0) {
    float d = length(v_uv - 0.5) * 1.41421356;  // 0 in the centre, 1 in a corner
    c = mix(c, u_vignetteColor, smoothstep(1.0 - u_vignette.y, 1.0, d) * u_vignette.x);
  }
  o_color = vec4(c, 1.0);
}
)";

}  // namespace engine::shaders
