#!/usr/bin/env python3
"""Where a window's title lies in the title bar Qt draws itself on Wayland, read from a
screenshot of the compositor (a PNG of 8-bit RGB or RGBA, as Weston writes it).

    title_bar.py SCREENSHOT X1 Y1 X2 Y2

X1 Y1 X2 Y2: the window's surface on the screen, its frame included. Prints
"LEFT RIGHT WIDTH": the first and last column of the title's ink, counted from the
window's left edge, and the window's width; nothing when there is no ink. The title's
room is that of Qt's frame: right of the window's icon (5 + 22 + 5 pixels after the 3 of
the border) and left of the buttons (three of 18 pixels, 5 apart, 8 from the right edge).
"""
import struct
import sys
import zlib


def read_png(path, last_row):
    """The rows 0..last_row of the picture (the filters need every row above)."""
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'title_bar: {path} is no PNG')
    pos, idat = 8, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
    if depth != 8 or interlace != 0 or colour not in (2, 6):
        sys.exit(f'title_bar: {path}: only 8-bit RGB or RGBA without interlace')
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(min(height, last_row + 1)):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, bpp, rows


def main():
    path = sys.argv[1]
    x1, y1, x2, y2 = map(int, sys.argv[2:6])
    _, _, bpp, rows = read_png(path, y1 + 27)
    width = x2 - x1

    def pixel(x, y):
        line = rows[y]
        return tuple(line[x * bpp:x * bpp + 3])

    # The bar's colour: the commonest in the title's room.
    room = range(x1 + 3 + 5 + 22 + 5, x2 - (3 * 18 + 2 * 5 + 8))
    band = range(y1 + 4, y1 + 27)
    counts = {}
    for y in band:
        for x in room:
            counts[pixel(x, y)] = counts.get(pixel(x, y), 0) + 1
    back = max(counts, key=counts.get)
    ink = [x - x1 for x in room
           if any(max(abs(p - q) for p, q in zip(pixel(x, y), back)) > 24 for y in band)]
    if ink:
        print(ink[0], ink[-1], width)


main()
