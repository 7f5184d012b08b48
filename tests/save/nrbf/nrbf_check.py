#!/usr/bin/env python3
"""A second, separate reader of the save files' binary object-graph format.

It shares nothing with the game's reader: it walks a stream record by record, checks each record
against the format's grammar (record kinds, lengths, type codes, ids, references, UTF-8) and fails on
the first thing that is malformed. It does not build the graph; it only says whether the stream is
well formed, and which record kinds it holds.

    nrbf_check.py FILE...        check each file; exit 1 when any is malformed
    nrbf_check.py --samples DIR  DIR/good/*.bin must pass, DIR/bad/*.bin must fail, and
                                 DIR/good/everything.bin must hold every record kind the game writes
"""

import struct
import sys
from collections import Counter
from pathlib import Path

HEADER, CLASS_WITH_ID, SYSTEM_CLASS_UNTYPED, CLASS_UNTYPED = 0, 1, 2, 3
SYSTEM_CLASS_TYPED, CLASS_TYPED, STRING, ARRAY = 4, 5, 6, 7
TYPED_PRIMITIVE, REFERENCE, NULL, END, LIBRARY = 8, 9, 10, 11, 12
NULLS_256, NULLS, PRIMITIVE_ARRAY, OBJECT_ARRAY, STRING_ARRAY = 13, 14, 15, 16, 17

KIND_NAMES = {
    0: "header", 1: "class with id", 2: "system class", 3: "class", 4: "system class with types",
    5: "class with types", 6: "string", 7: "array", 8: "typed primitive", 9: "reference", 10: "null",
    11: "end", 12: "library", 13: "nulls (256)", 14: "nulls", 15: "primitive array", 16: "object array",
    17: "string array",
}

# Every record kind the game's writer emits; the richest sample must show each.
WRITTEN_KINDS = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}

# Primitive codes and their sizes; None marks those of varying size.
PRIMITIVE_SIZE = {1: 1, 2: 1, 3: None, 5: None, 6: 8, 7: 2, 8: 4, 9: 8, 10: 1, 11: 4, 12: 8, 13: 8,
                  14: 2, 15: 4, 16: 8}
BT_PRIMITIVE, BT_STRING, BT_OBJECT, BT_SYSTEM, BT_CLASS, BT_OBJECTS, BT_STRINGS, BT_PRIMITIVES = range(8)
MAX_DEPTH = 200


class Malformed(Exception):
    pass


class Walker:
    def __init__(self, data):
        self.data = data
        self.pos = 0
        self.kinds = Counter()
        self.libraries = set()
        self.objects = set()
        self.metadata = {}  # object id -> (member count, member types or None)
        self.references = []

    # -- bytes --
    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise Malformed(f"the stream ends inside a record (needs {n} bytes at {self.pos})")
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def u8(self):
        return self.take(1)[0]

    def i32(self):
        return struct.unpack("<i", self.take(4))[0]

    def count(self, what):
        n = self.i32()
        if n < 0:
            raise Malformed(f"negative {what} {n}")
        return n

    def text(self):
        length, shift = 0, 0
        for i in range(5):
            b = self.u8()
            length |= (b & 0x7F) << shift
            if not b & 0x80:
                break
            shift += 7
        else:
            raise Malformed("a text length runs over five bytes")
        if length > 0x7FFFFFFF:
            raise Malformed("a text length is above 31 bits")
        raw = self.take(length)
        try:
            return raw.decode("utf-8", errors="strict")
        except UnicodeDecodeError as e:
            raise Malformed(f"a text is not UTF-8: {e}")

    # -- ids --
    def new_object(self, oid):
        if oid in self.objects:
            raise Malformed(f"object id {oid} appears twice")
        self.objects.add(oid)

    def library_id(self):
        lid = self.i32()
        if lid not in self.libraries:
            raise Malformed(f"library id {lid} is not defined before its use")

    # -- values --
    def primitive(self, code):
        if code not in PRIMITIVE_SIZE:
            raise Malformed(f"primitive code {code} is not a value type")
        size = PRIMITIVE_SIZE[code]
        if code == 1:
            if self.u8() not in (0, 1):
                raise Malformed("a boolean is neither 0 nor 1")
        elif code == 3:  # one character in UTF-8
            lead = self.data[self.pos] if self.pos < len(self.data) else None
            if lead is None:
                raise Malformed("the stream ends inside a character")
            n = 1 if lead < 0x80 else 2 if lead >> 5 == 6 else 3 if lead >> 4 == 14 else 4 if lead >> 3 == 30 else 0
            if n == 0:
                raise Malformed("a character starts with a continuation byte")
            if n == 4:
                raise Malformed("a character lies beyond the basic plane")
            try:
                if len(self.take(n).decode("utf-8", errors="strict")) != 1:
                    raise Malformed("a character is not one character")
            except UnicodeDecodeError:
                raise Malformed("a character is not UTF-8")
        elif code == 5:  # decimal as text
            t = self.text()
            body = t[1:] if t.startswith("-") else t
            whole, _, frac = body.partition(".")
            if not whole.isdigit() or not whole.isascii() or ("." in body and not (frac.isdigit() and frac.isascii())):
                raise Malformed(f"{t!r} is not a decimal")
        else:
            self.take(size)

    def type_info(self, binary_type):
        if binary_type in (BT_PRIMITIVE, BT_PRIMITIVES):
            code = self.u8()
            if code not in PRIMITIVE_SIZE:
                raise Malformed(f"primitive code {code} is not a value type")
            return (binary_type, code)
        if binary_type == BT_SYSTEM:
            self.text()
        elif binary_type == BT_CLASS:
            self.text()
            self.library_id()
        elif binary_type > BT_PRIMITIVES:
            raise Malformed(f"binary type {binary_type} is unknown")
        return (binary_type, None)

    def record(self, depth):
        """One record where a value may stand; returns how many slots it fills."""
        if depth > MAX_DEPTH:
            raise Malformed("records nest too deep")
        kind = self.u8()
        while kind == LIBRARY:
            self.kinds[kind] += 1
            self.library()
            kind = self.u8()
        self.kinds[kind] += 1
        if kind == NULL:
            return 1
        if kind == NULLS_256:
            n = self.u8()
        elif kind == NULLS:
            n = self.count("null run")
        elif kind == REFERENCE:
            self.references.append(self.i32())
            return 1
        elif kind == TYPED_PRIMITIVE:
            self.primitive(self.u8())
            return 1
        elif kind in (CLASS_WITH_ID, SYSTEM_CLASS_UNTYPED, CLASS_UNTYPED, SYSTEM_CLASS_TYPED, CLASS_TYPED,
                      STRING, ARRAY, PRIMITIVE_ARRAY, OBJECT_ARRAY, STRING_ARRAY):
            self.object(kind, depth)
            return 1
        else:
            raise Malformed(f"record kind {kind} cannot stand as a value")
        if n < 1:
            raise Malformed("an empty run of nulls")
        return n

    def slots(self, count, depth, types=None):
        filled = 0
        while filled < count:
            t = types[filled] if types else None
            if t and t[0] == BT_PRIMITIVE:
                self.primitive(t[1])
                filled += 1
                continue
            n = self.record(depth + 1)
            if filled + n > count:
                raise Malformed(f"a run of {n} nulls passes the end of its {count} slots")
            filled += n

    def library(self):
        lid = self.i32()
        self.text()
        if lid in self.libraries:
            raise Malformed(f"library id {lid} appears twice")
        self.libraries.add(lid)

    def object(self, kind, depth):
        oid = self.i32()
        if kind == STRING:
            self.new_object(oid)
            self.text()
        elif kind == CLASS_WITH_ID:
            meta = self.i32()
            if meta not in self.metadata:
                raise Malformed(f"class with id refers to metadata {meta} that was not given")
            self.new_object(oid)
            members, types = self.metadata[meta]
            self.metadata[oid] = (members, types)
            self.slots(members, depth, types)
        elif kind in (SYSTEM_CLASS_UNTYPED, CLASS_UNTYPED, SYSTEM_CLASS_TYPED, CLASS_TYPED):
            self.text()
            members = self.count("member count")
            names = [self.text() for _ in range(members)]
            if len(set(names)) != len(names):
                raise Malformed("a class names a member twice")
            types = None
            if kind in (SYSTEM_CLASS_TYPED, CLASS_TYPED):
                codes = [self.u8() for _ in range(members)]
                types = [self.type_info(c) for c in codes]
            if kind in (CLASS_UNTYPED, CLASS_TYPED):
                self.library_id()
            self.new_object(oid)
            self.metadata[oid] = (members, types)
            self.slots(members, depth, types)
        elif kind in (PRIMITIVE_ARRAY, OBJECT_ARRAY, STRING_ARRAY):
            length = self.count("array length")
            self.new_object(oid)
            if kind == PRIMITIVE_ARRAY:
                code = self.u8()
                for _ in range(length):
                    self.primitive(code)
            else:
                self.slots(length, depth)
        elif kind == ARRAY:
            layout = self.u8()
            if layout > 5:
                raise Malformed(f"array layout {layout} is unknown")
            rank = self.count("rank")
            if rank < 1 or (layout in (0, 1, 3, 4) and rank != 1) or rank > 32:
                raise Malformed(f"rank {rank} does not fit array layout {layout}")
            lengths = [self.count("array length") for _ in range(rank)]
            if layout >= 3:
                [self.i32() for _ in range(rank)]
            element = self.type_info(self.u8())
            total = 1
            for n in lengths:
                total *= n
            self.new_object(oid)
            if element[0] == BT_PRIMITIVE:
                for _ in range(total):
                    self.primitive(element[1])
            else:
                self.slots(total, depth)

    def walk(self):
        if self.u8() != HEADER:
            raise Malformed("the stream does not start with its header")
        self.kinds[HEADER] += 1
        root, _header, major, minor = struct.unpack("<iiii", self.take(16))
        if (major, minor) != (1, 0):
            raise Malformed(f"format version {major}.{minor}")
        while True:
            kind = self.u8()
            self.kinds[kind] += 1
            if kind == END:
                break
            if kind == LIBRARY:
                self.library()
            elif kind in (CLASS_WITH_ID, SYSTEM_CLASS_UNTYPED, CLASS_UNTYPED, SYSTEM_CLASS_TYPED, CLASS_TYPED,
                          STRING, ARRAY, PRIMITIVE_ARRAY, OBJECT_ARRAY, STRING_ARRAY):
                self.object(kind, 0)
            else:
                raise Malformed(f"record kind {kind} cannot stand at the top level")
        if self.pos != len(self.data):
            raise Malformed(f"{len(self.data) - self.pos} bytes after the end record")
        if root not in self.objects:
            raise Malformed(f"the root id {root} names no object")
        for ref in self.references:
            if ref not in self.objects:
                raise Malformed(f"a reference to id {ref} names no object")
        return self.kinds


def check(path):
    """The record kinds of a well-formed file; raises Malformed otherwise."""
    return Walker(Path(path).read_bytes()).walk()


def check_samples(folder):
    folder = Path(folder)
    failures = 0
    good = sorted((folder / "good").glob("*.bin"))
    bad = sorted((folder / "bad").glob("*.bin"))
    if not good or not bad:
        print(f"no samples in {folder}")
        return 1
    for path in good:
        try:
            kinds = check(path)
            print(f"ok      {path.name}: {sum(kinds.values())} records")
            if path.name == "everything.bin":
                missing = WRITTEN_KINDS - set(kinds)
                if missing:
                    failures += 1
                    print(f"FAIL    {path.name} lacks " + ", ".join(KIND_NAMES[k] for k in sorted(missing)))
        except Malformed as e:
            failures += 1
            print(f"FAIL    {path.name}: {e}")
    for path in bad:
        try:
            check(path)
            failures += 1
            print(f"FAIL    {path.name} passed but is damaged")
        except Malformed as e:
            print(f"refused {path.name}: {e}")
    print(f"{len(good) + len(bad) - failures} passed, {failures} failed")
    return 1 if failures else 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--samples":
        return check_samples(argv[2])
    if len(argv) < 2:
        print(__doc__)
        return 2
    failures = 0
    for name in argv[1:]:
        try:
            kinds = check(name)
            print(f"ok   {name}: " + ", ".join(f"{KIND_NAMES.get(k, k)} {n}" for k, n in sorted(kinds.items())))
        except Malformed as e:
            failures += 1
            print(f"FAIL {name}: {e}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
