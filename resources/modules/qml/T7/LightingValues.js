.pragma library

// The lighting record as the pages show it and as the keyboard takes it.
// Lists from the native side hold numbers, or texts of numbers when they come
// from a profile file; anything else reads as 0.

// Offsets of the LED type record: type, brightness, speed, direction,
// colour, bl0, bl1.
var TYPE = 0, BRIGHTNESS = 1, SPEED = 2, DIRECTION = 3, COLOR = 4, BL0 = 5, BL1 = 6

var USER_PICTURE = 0x33
var USER_PICTURES = 5
var EFFECT_COUNT = 12
var LOOP = 7
// Past this, the speed and brightness slider cells are all lit and the
// keyboard's ranges end: speed 1 … 4 and brightness 0 … 60 are what it is sent.
var TOP_INDEX = 4

function asList(value) {
    return (value && typeof value === "object" && typeof value.length === "number") ? value : []
}

// Entry i as a whole number, or `fallback` when it is missing or no number.
function numberAt(list, i, fallback) {
    var fb = fallback === undefined ? 0 : fallback
    if (i >= list.length)
        return fb
    var n = Math.floor(Number(list[i]))
    return isFinite(n) ? n : fb
}

function byteAt(list, i) {
    return numberAt(list, i, 0) & 0xFF
}

// Nearest integer, halves up.
function round(x) {
    return Math.floor(x + 0.5)
}

function clamp(value, low, high) {
    return Math.max(low, Math.min(high, value))
}

// ---- The colour page.

// Stored brightness 0 … 63 to a slider index; `keep` past 63 when tested.
function brightnessIndex(stored, tested, keep) {
    if (tested && stored > 63)
        return keep
    return clamp(round(stored * 4 / 60), 0, TOP_INDEX)
}

function brightnessSent(index) {
    return round(clamp(index, 0, TOP_INDEX) * 15)
}

// Stored speeds 1 … 4 are slider indexes 4 … 1; any other speed shows 1.
function speedIndex(stored) {
    return (stored >= 1 && stored <= 4) ? 5 - stored : 1
}

function speedSent(index) {
    return 5 - clamp(index, 1, TOP_INDEX)
}

// Pad cell 1 is right (0), cell 2 left (1).
function directionIndex(stored) {
    return (((stored % 2) + 2) % 2) + 1
}

function directionSent(index) {
    return Math.max(index - 1, 0) % 2
}

// The preview's speed level (0 … 7) and brightness level of slider indexes.
function speedLevel(index) {
    return (8 - clamp(index, 1, TOP_INDEX)) % 8
}

function brightnessLevel(index) {
    return clamp(index, 0, TOP_INDEX) + 3
}

// Group and entry of a stored type: 0 PAINTING, 1 EFFECTS, -1 none.
// `listedOnly` leaves the EFFECTS types past the list (0x0C) without a group,
// as reset does.
function groupOf(type, listedOnly) {
    if (type >= USER_PICTURE && type < USER_PICTURE + USER_PICTURES)
        return { group: 0, entry: type - USER_PICTURE }
    if (type >= 0 && type <= (listedOnly ? EFFECT_COUNT - 1 : 0x0C))
        return { group: 1, entry: type }
    return { group: -1, entry: -1 }
}

// The type a group and entry stand for: PAINTING 0x33 + entry (0x32 while
// no entry is chosen), EFFECTS the entry, no group -1.
function typeOf(group, entry) {
    if (group === 0)
        return USER_PICTURE + entry
    if (group === 1)
        return entry
    return -1
}

// A type the page offers: an effect of the list or a user picture.
function isOffered(type) {
    return (type >= 0 && type < EFFECT_COUNT) || (type >= USER_PICTURE && type < USER_PICTURE + USER_PICTURES)
}

// ---- The backlighting page: bl0 holds the effect (bits 0-4) and the
// ---- brightness (5-7); bl1 the speed code (0-2), the colour index (3-5)
// ---- and the direction (6-7).

// `capSpeed`: a profile read shows at most four cells' worth of speed; the
// factory values show the whole code.
function backlightFields(bl0, bl1, capSpeed) {
    var v = (8 - (bl1 & 7)) % 8
    return {
        effect: bl0 & 0x1F,
        brightness: (bl0 >> 5) & 7,
        speed: capSpeed ? Math.min(v, TOP_INDEX) : v,
        color: (bl1 >> 3) & 7,
        direction: ((bl1 >> 6) & 1) + 1
    }
}

function backlightBytes(effect, brightness, speed, color, direction) {
    return [
        (effect & 0x1F) | ((brightness << 5) & 0xE0),
        ((8 - speed) & 7) | ((color << 3) & 0x38) | (((direction - 1) << 6) & 0xC0)
    ]
}

// A palette of 21 numbers with the entries `list` holds as numbers put in,
// each 0 … 255; the others stay as in `palette`.
function mergedPalette(palette, list) {
    var next = palette.slice()
    for (var i = 0; i < next.length && i < list.length; ++i) {
        var n = Math.floor(Number(list[i]))
        if (isFinite(n))
            next[i] = clamp(n, 0, 255)
    }
    return next
}
