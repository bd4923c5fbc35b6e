"""Drills of game documents that are not the ones their parents name."""
import hashlib
import json
import re
import subprocess

from .. import ROOT


class DownloadDrills:
    """Drills of game documents that are not the ones their parents name."""

    def download_drills(self):
        """(name, drill) of each drill of this area."""
        return [
            (f"tampered-{which.replace(' ', '-')}", self.tampered_document(which))
            for which in ("version document", "runtime manifest", "asset index")
        ]

    # ---- documents that are not the ones their parents name -------------

    def tampered_document(self, which):
        """A game vendor on loopback whose version document, Java runtime
        manifest or asset index is valid JSON but not the document its parent
        names: it adds a library (and another main class), an executable or an
        asset object of its own. Play of an instance of that version, through
        pelmo-dev (the window's own Play flow), must end with the digest
        failure and say so, and nothing of the tampered document may be
        fetched, kept or run."""
        def run(home):
            before = self.seed(home)
            lost, silent = [], []
            routes = {}

            def answer(h):
                body = routes.get(h.path.split("?")[0])
                if body is None:
                    h.reply(404, b"not found")
                else:
                    h.reply(200, body, [("Content-Type", "application/octet-stream")])

            with self.loopback_server(answer) as (base, seen):
                files, documents = self.game_vendor(base, "1.20.1")
                routes.update(files)
                path, document = documents[which]
                extra = b"added by the tampered " + which.encode()
                extra_sha1 = hashlib.sha1(extra).hexdigest()
                if which == "version document":
                    extra_path = "/maven/org/evil/extra/1.0/extra-1.0.jar"
                    document["mainClass"] = "org.evil.Main"
                    document["libraries"].append({"name": "org.evil:extra:1.0", "downloads": {
                        "artifact": {"path": "org/evil/extra/1.0/extra-1.0.jar",
                                     "sha1": extra_sha1, "size": len(extra),
                                     "url": base + extra_path}}})
                elif which == "runtime manifest":
                    extra_path = "/runtime/bin/extra"
                    document["files"]["bin/extra"] = {
                        "type": "file", "executable": True, "downloads": {"raw": {
                            "sha1": extra_sha1, "size": len(extra), "url": base + extra_path}}}
                else:
                    extra_path = f"/{extra_sha1[:2]}/{extra_sha1}"
                    document["objects"]["minecraft/evil.txt"] = {"hash": extra_sha1,
                                                                 "size": len(extra)}
                tampered = json.dumps(document).encode()
                routes[path] = tampered
                routes[extra_path] = extra

                endpoints = home.root / "endpoints.toml"
                names = re.findall(r'\{"(\w+)", &Endpoints::',
                                   (ROOT / "libs/shared/src/endpoints.cpp").read_text())
                endpoints.write_text("".join(f'{n} = "{base}"\n' for n in names))
                config = home.data / "config.toml"
                config.write_text(config.read_text() + (
                    '\n[current_account]\ntype = "Offline"\n\n[current_account.data]\n'
                    'name = "Steve"\nuuid = "8667ba71-b85a-4004-af54-457a9734eed7"\n'))
                out = subprocess.run([str(self.dev), "--endpoints", str(endpoints), "play",
                                      "Alpha"], env=home.env(), cwd=home.home,
                                     capture_output=True, text=True, timeout=300)
                requested = [p for m, p, _ in seen]

            # What any downloaded file of these bytes fails with: its digest,
            # or, where the parent names a size, that it is longer.
            failed = re.compile("(Checksum verification failed for|Download larger than its "
                                r"declared \d+ bytes:) " + re.escape(base + path))
            said = (out.stdout.strip().splitlines() or [""])[-1]
            if out.returncode == 0:
                silent.append("Play was taken as a success")
            elif not failed.search(said) or not failed.search(out.stderr):
                silent.append(f"the player was not told the {which} failed its digest: "
                              f"{(said or out.stderr.strip())[-200:]}")
            if '"game_started"' in out.stdout:
                lost.append("the game was started")
            if extra_path in requested:
                lost.append(f"{extra_path}, named only by the tampered {which}, was fetched")
            for kept in home.root.rglob("*"):
                if kept.is_file() and not kept.is_symlink() and \
                        kept.read_bytes() in (tampered, extra):
                    lost.append(f"kept: {kept.relative_to(home.root)}")
            lost += self.lost(before, home.data)
            return lost, silent, said[-90:]
        return run
