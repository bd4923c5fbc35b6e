// Writes app/src/ui/widgets/icon_table_data.inc, the built-in icon table, from the
// npm icon sets listed in package.json. Run `npm ci && npm run generate` here after
// changing an entry; the build itself never needs npm.
//
// Every path is rewritten into the entry's square viewbox with absolute M, L, C, Q
// and Z commands only (arcs become cubic curves, shapes become paths), numbers
// separated by single spaces and no separator before a command letter.

import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const svgpath = require('svgpath');
const here = dirname(fileURLToPath(import.meta.url));
const modules = join(here, 'node_modules');
const output = join(here, '..', '..', 'app', 'src', 'ui', 'widgets', 'icon_table_data.inc');

const sets = {
  ion: (n) => join(modules, 'ionicons/dist/svg', `${n}.svg`),
  lucide: (n) => join(modules, 'lucide-static/icons', `${n}.svg`),
  hero: (n) => join(modules, 'heroicons/24/outline', `${n}.svg`),
  herosolid: (n) => join(modules, 'heroicons/24/solid', `${n}.svg`),
  fa: (n) => join(modules, '@fortawesome/fontawesome-free/svgs/solid', `${n}.svg`),
  fabrands: (n) => join(modules, '@fortawesome/fontawesome-free/svgs/brands', `${n}.svg`),
  octicons: (n) => join(modules, '@primer/octicons/build/svg', `${n}.svg`),
  simple: (n) => join(modules, 'simple-icons/icons', `${n}.svg`),
};

// name: [source, viewbox, stroke width, kind]; kind is "s" (stroked only), "f" (filled
// only) or "sf" (both). `literal` entries are kept exactly as written.
// `as` moves every element of the source into one of the two paths.
const S = 's', F = 'f', SF = 'sf';
const entries = {
  'about': ['ion:information-circle-outline', 512, 32, SF],
  'accessibility': ['ion:accessibility-outline', 512, 32, S],
  'add': [{ literal: ['M256 112L256 400M400 256L112 256', ''] }, 512, 32, S],
  'add-circle': ['ion:add-circle-outline', 512, 32, S],
  'aperture-outline': ['ion:aperture-outline', 512, 32, S],
  'apps-outline': ['ion:apps-outline', 512, 32, S],
  'arrow-back-outline': ['ion:arrow-back-outline', 512, 48, S],
  'arrow-down-tray': ['hero:arrow-down-tray', 24, 1.5, S],
  'badge-check': ['hero:check-badge', 24, 1.5, S],
  'ban': ['ion:ban-outline', 512, 48, S],
  'bell': ['lucide:bell', 24, 2, S],
  'branch': ['ion:git-branch-outline', 512, 32, S],
  'build': ['ion:build-outline', 512, 32, SF],
  'chatbox-ellipses-outline': ['ion:chatbox-ellipses-outline', 512, 32, SF],
  'checkmark-outline': ['ion:checkmark-outline', 512, 32, S],
  'chevron-back': ['ion:chevron-back-outline', 512, 48, S],
  'chevron-down': [{ literal: ['M112 184L256 328L400 184', ''] }, 512, 48, S],
  'chevron-forward': ['ion:chevron-forward-outline', 512, 48, S],
  'chevron-up': ['ion:chevron-up-outline', 512, 48, S],
  'circle-up': ['ion:arrow-up-circle-outline', 512, 32, S],
  'cloud-download': ['ion:cloud-download-outline', 512, 32, S],
  'cloud-offline-outline': ['ion:cloud-offline-outline', 512, 32, S],
  'code-slash-outline': ['ion:code-slash-outline', 512, 32, S],
  'contrast': ['ion:contrast-outline', 512, 32, SF],
  'copy-outline': ['ion:copy-outline', 512, 32, S],
  'corner-down-left': ['lucide:corner-down-left', 24, 2, S],
  'create-outline': ['ion:create-outline', 512, 32, SF],
  'curseforge': ['simple:curseforge', 32, 32, F],
  'document-text': ['ion:document-text-outline', 512, 32, S],
  'download': ['fa:download', 640, 32, F],
  'earth': ['ion:earth-outline', 512, 32, SF],
  'enter': ['ion:enter-outline', 512, 32, S],
  'expand': ['ion:expand-outline', 512, 32, S],
  'expand-2': ['fa:expand', 640, 32, F],
  'extension-puzzle': ['ion:extension-puzzle-outline', 512, 32, S],
  'eye-off': ['ion:eye-off', 512, 32, F],
  'file-tray-full-outline': ['ion:file-tray-full-outline', 512, 32, S],
  'finger-print': ['ion:finger-print', 512, 32, F],
  'flag': ['fa:flag', 640, 32, F],
  'folder': ['ion:folder-outline', 512, 32, S],
  'font': ['ion:text', 512, 32, F],
  'gamepad': ['ion:game-controller-outline', 512, 32, SF],
  'github': ['fabrands:github', 640, 32, F],
  'globe': ['ion:globe-outline', 512, 32, S],
  'heart': ['ion:heart', 512, 32, F],
  'heart-outline': ['ion:heart-outline', 512, 32, S],
  'house': ['ion:home-outline', 512, 32, S],
  'image': ['ion:image-outline', 512, 32, S],
  'images-outline': ['ion:images-outline', 512, 32, S],
  'issue': ['octicons:issue-opened-16', 16, 32, F],
  // The game vendor's and the runtime vendor's marks are not shipped: a neutral
  // cup and a neutral cube stand in for them.
  'java': ['fa:mug-hot', 640, 32, F],
  'language': ['ion:language-outline', 512, 32, S],
  'link': ['ion:link-outline', 512, 36, S],
  'list': ['ion:list-outline', 512, 32, S],
  'lock': ['ion:lock-closed-outline', 512, 32, S],
  'logo-microsoft': ['ion:logo-microsoft', 512, 32, F],
  'minecraft': ['herosolid:cube', 24, 32, F],
  'minus': ['fa:minus', 640, 32, F],
  'modrinth': ['simple:modrinth', 593, 32, F],
  'moon': ['ion:moon-outline', 512, 32, S],
  'musical-notes': ['ion:musical-notes-outline', 512, 32, S],
  'package': ['lucide:package', 24, 2, S],
  'palette': ['ion:color-palette-outline', 512, 32, SF],
  // Both pause entries draw the same symbol.
  'pause': ['ion:pause-circle-outline', 512, 32, S],
  'pause-circle-outline': ['ion:pause-circle-outline', 512, 32, S],
  'person-circle-outline': ['ion:person-circle', 512, 32, F],
  'play': ['ion:play', 512, 32, F],
  'play-circle-outline': ['ion:play-circle-outline', 512, 32, SF],
  'play-skip-back': ['ion:play-skip-back-outline', 512, 32, S],
  'play-skip-forward': ['ion:play-skip-forward-outline', 512, 32, S],
  'refresh': ['ion:refresh-outline', 512, 32, S],
  'repeat': ['ion:repeat-outline', 512, 32, S],
  'resize': ['ion:resize-outline', 512, 32, S],
  'save': ['ion:save-outline', 512, 32, S],
  'search': ['fa:magnifying-glass', 640, 32, F],
  'server': ['lucide:server', 24, 2, S],
  'settings': ['ion:settings-outline', 512, 32, S],
  'share-social-outline': ['ion:share-social-outline', 512, 32, S],
  'shuffle': ['ion:shuffle-outline', 512, 32, S],
  'speedometer': ['ion:speedometer-outline', 512, 32, SF],
  'star': ['ion:star', 512, 32, F],
  // The outlined star strokes the filled star's own outline.
  'star-outline': [{ src: 'ion:star', as: 'stroke' }, 512, 32, S],
  'swap-horizontal-outline': ['ion:swap-horizontal-outline', 512, 32, S],
  'tag': ['ion:pricetag-outline', 512, 32, SF],
  'time': ['ion:time-outline', 512, 32, S],
  'trash': ['ion:trash-outline', 512, 32, S],
  'user-add': ['ion:person-add-outline', 512, 32, S],
  'warning': ['ion:warning-outline', 512, 32, SF],
  'xmark': ['fa:xmark', 640, 32, F],
};

function attributes(text) {
  const out = {};
  for (const m of text.matchAll(/([\w:-]+)\s*=\s*"([^"]*)"/g)) out[m[1]] = m[2];
  return out;
}

const num = (v) => parseFloat(v ?? '0');

// One SVG shape as path data in its own coordinates.
function shapeToPath(tag, a) {
  switch (tag) {
    case 'path':
      return a.d;
    case 'circle':
    case 'ellipse': {
      const cx = num(a.cx), cy = num(a.cy);
      const rx = tag === 'circle' ? num(a.r) : num(a.rx);
      const ry = tag === 'circle' ? num(a.r) : num(a.ry);
      return `M${cx - rx} ${cy}A${rx} ${ry} 0 1 0 ${cx + rx} ${cy}A${rx} ${ry} 0 1 0 ${cx - rx} ${cy}Z`;
    }
    case 'rect': {
      const x = num(a.x), y = num(a.y), w = num(a.width), h = num(a.height);
      let rx = a.rx !== undefined ? num(a.rx) : a.ry !== undefined ? num(a.ry) : 0;
      let ry = a.ry !== undefined ? num(a.ry) : rx;
      rx = Math.min(rx, w / 2);
      ry = Math.min(ry, h / 2);
      if (rx === 0 || ry === 0) return `M${x} ${y}H${x + w}V${y + h}H${x}Z`;
      return `M${x + rx} ${y}H${x + w - rx}A${rx} ${ry} 0 0 1 ${x + w} ${y + ry}` +
        `V${y + h - ry}A${rx} ${ry} 0 0 1 ${x + w - rx} ${y + h}H${x + rx}` +
        `A${rx} ${ry} 0 0 1 ${x} ${y + h - ry}V${y + ry}A${rx} ${ry} 0 0 1 ${x + rx} ${y}Z`;
    }
    case 'line':
      return `M${num(a.x1)} ${num(a.y1)}L${num(a.x2)} ${num(a.y2)}`;
    case 'polyline':
    case 'polygon': {
      const p = a.points.trim().split(/[\s,]+/).map(Number);
      let d = `M${p[0]} ${p[1]}`;
      for (let i = 2; i + 1 < p.length; i += 2) d += `L${p[i]} ${p[i + 1]}`;
      return tag === 'polygon' ? `${d}Z` : d;
    }
    default:
      throw new Error(`unsupported shape ${tag}`);
  }
}

function formatNumber(v) {
  let s = (Math.round(v * 1000) / 1000).toFixed(3).replace(/\.?0+$/, '');
  if (s === '-0') s = '0';
  return s;
}

// Path data in the table's grammar, moved from the source viewbox into 0..V.
function normalise(d, box, V) {
  const [minX, minY, w, h] = box;
  const scale = V / Math.max(w, h);
  const dx = (V - w * scale) / 2, dy = (V - h * scale) / 2;
  let out = '';
  svgpath(d).abs().unarc().unshort()
    .translate(-minX, -minY).scale(scale).translate(dx, dy)
    .iterate((seg, _index, x, y) => {
      let cmd = seg[0].toUpperCase();
      let args = seg.slice(1);
      if (cmd === 'H') { cmd = 'L'; args = [args[0], y]; }
      if (cmd === 'V') { cmd = 'L'; args = [x, args[0]]; }
      if (!'MLCQZ'.includes(cmd)) throw new Error(`command ${cmd} left over`);
      out += cmd + args.map(formatNumber).join(' ');
    });
  return out;
}

function load(source) {
  const [set, name] = source.split(':');
  const text = readFileSync(sets[set](name), 'utf8').replace(/<!--[\s\S]*?-->/g, '');
  const root = attributes(text.match(/<svg\b([^>]*)>/)[1]);
  const box = root.viewBox.trim().split(/[\s,]+/).map(Number);
  const rootFill = root.fill ?? 'currentColor';
  const rootStroke = root.stroke ?? 'none';
  const stroked = [], filled = [];
  for (const m of text.matchAll(/<(path|circle|ellipse|rect|line|polyline|polygon)\b([^>]*?)\/?>/g)) {
    const a = attributes(m[2]);
    const fill = a.fill ?? rootFill;
    const stroke = a.stroke ?? rootStroke;
    const d = shapeToPath(m[1], a);
    // A stroked element without an explicit fill of its own is an outline (the
    // sets use that for open lines).
    if (stroke !== 'none' && (fill === 'none' || a.fill === undefined)) stroked.push(d);
    else if (fill !== 'none' && stroke === 'none') filled.push(d);
    else throw new Error(`${source}: an element both filled and stroked`);
  }
  return { box, stroked, filled };
}

function build(name, [source, V, W, kind]) {
  let strokePath = '', fillPath = '';
  if (source.literal) {
    [strokePath, fillPath] = source.literal;
  } else {
    const spec = typeof source === 'string' ? { src: source } : source;
    const { box, stroked, filled } = load(spec.src);
    let s = stroked, f = filled;
    if (spec.as === 'stroke') { s = [...stroked, ...filled]; f = []; }
    strokePath = s.map((d) => normalise(d, box, V)).join('');
    fillPath = f.map((d) => normalise(d, box, V)).join('');
  }
  const got = (strokePath ? 's' : '') + (fillPath ? 'f' : '');
  if (got !== kind) throw new Error(`${name}: expected kind ${kind}, got ${got || 'nothing'}`);
  return { name, V, W, strokePath, fillPath };
}

const names = Object.keys(entries);
const sorted = [...names].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
if (names.join() !== sorted.join()) throw new Error('entries are not in byte order');
if (names.length !== 89) throw new Error(`expected 89 entries, have ${names.length}`);

const rows = names.map((n) => build(n, entries[n]));
const literal = (s) => `"${s}"`;
const lines = rows.map((r) =>
  `    {${literal(r.name)}, ${r.V}, ${Number.isInteger(r.W) ? `${r.W}.0` : r.W}f,\n     ${literal(r.strokePath)},\n     ${literal(r.fillPath)}},`);
const text = `// Generated by tools/icons/generate.mjs from ionicons (MIT), lucide-static (ISC),
// heroicons (MIT), Font Awesome Free (CC BY 4.0), Primer Octicons (MIT) and
// Simple Icons (CC0); see NOTICE. Do not edit by hand.
// clang-format off
${lines.join('\n')}
// clang-format on
`;
writeFileSync(output, text);
const chars = rows.reduce((n, r) => n + r.strokePath.length + r.fillPath.length, 0);
console.log(`wrote ${rows.length} icons, ${chars} path characters, to ${output}`);
