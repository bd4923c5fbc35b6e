"""The drills' fakes: an HTTP server on loopback, the endpoints that point every
service at it, and a game vendor that serves one game version."""
import contextlib
import hashlib
import http.server
import json
import re
import threading

from . import ROOT


class Fakes:
    """The outside services of a drill, on loopback."""

    @contextlib.contextmanager
    def loopback_server(self, answer):
        """An HTTP server on 127.0.0.1; `answer(handler)` answers each request,
        and every request is noted as (method, path, body)."""
        seen = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def _any(self):
                length = int(self.headers.get("Content-Length") or 0)
                body = self.rfile.read(length) if length else b""
                seen.append((self.command, self.path, body))
                answer(self)

            do_GET = do_POST = _any

            def log_message(self, *args):
                pass

            def reply(self, status, body=b"", headers=()):
                self.send_response(status)
                for k, v in headers:
                    self.send_header(k, v)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        server.daemon_threads = True
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            yield f"http://127.0.0.1:{server.server_address[1]}", seen
        finally:
            server.shutdown()
            server.server_close()

    def endpoints_to(self, home, base):
        """Every outside service of the run at `base` (a witness on loopback)."""
        names = re.findall(r'\{"(\w+)", &Endpoints::',
                           (ROOT / "libs/shared/src/endpoints.cpp").read_text())
        file = home.root / "endpoints.toml"
        file.write_text("".join(f'{n} = "{base}/{n}"\n' for n in names))
        return file

    RUNTIME_INDEX = "/v1/products/java-runtime/2ec0cc96c44e5a76b9c8b7c39df7210883d12871/all.json"

    @staticmethod
    def game_vendor(base, version_id):
        """What the game vendor serves for one game version, by path: the
        version manifest, the version document, its client jar, library, asset
        index and object, and a Java runtime (index, manifest, bin/java). Each
        parent names its child's digest. Also the three documents as records,
        for a drill to tamper with."""
        files = {}

        def put(path, data):
            files[path] = data
            return {"sha1": hashlib.sha1(data).hexdigest(), "size": len(data), "url": base + path}

        client = b"client jar of the drill"
        client_sha1 = hashlib.sha1(client).hexdigest()
        files[f"/v1/objects/{client_sha1}/client.jar"] = client
        library_path = "org/pelmo/drill/1.0/drill-1.0.jar"
        library = put("/maven/" + library_path, b"library of the drill")
        library["path"] = library_path
        obj = b"asset object of the drill"
        obj_hash = hashlib.sha1(obj).hexdigest()
        files[f"/{obj_hash[:2]}/{obj_hash}"] = obj
        index = {"objects": {"minecraft/drill.txt": {"hash": obj_hash, "size": len(obj)}}}
        index_ref = put("/v1/packages/index/5.json", json.dumps(index).encode())
        java = put("/runtime/bin/java", b"#!/bin/sh\nexit 0\n")
        manifest = {"files": {"bin": {"type": "directory"},
                              "bin/java": {"type": "file", "executable": True,
                                           "downloads": {"raw": java}}}}
        manifest_ref = put("/runtime/manifest.json", json.dumps(manifest).encode())
        component = "java-runtime-drill"
        runtimes = {k: {} for k in ("gamecore", "linux", "linux-i386", "mac-os", "mac-os-arm64",
                                    "windows-arm64", "windows-x64", "windows-x86")}
        runtimes["linux"][component] = [{
            "availability": {"group": 1, "progress": 100}, "manifest": manifest_ref,
            "version": {"name": "17.0.8", "released": "2023-07-18T00:00:00+00:00"}}]
        files[Fakes.RUNTIME_INDEX] = json.dumps(runtimes).encode()
        when = "2023-06-12T13:25:51+00:00"
        document = {
            "id": version_id, "type": "release", "time": when, "releaseTime": when,
            "mainClass": "net.pelmo.drill.Main", "assets": "5",
            "assetIndex": {"id": "5", "sha1": index_ref["sha1"], "size": index_ref["size"],
                           "totalSize": len(obj), "url": index_ref["url"]},
            "downloads": {"client": {"sha1": client_sha1, "size": len(client),
                                     "url": base + "/not-used/client.jar"}},
            "javaVersion": {"component": component, "majorVersion": 17},
            "libraries": [{"name": "org.pelmo:drill:1.0", "downloads": {"artifact": library}}],
            "arguments": {"game": [], "jvm": ["-cp", "${classpath}"]}}
        document_ref = put(f"/v1/packages/doc/{version_id}.json", json.dumps(document).encode())
        files["/mc/game/version_manifest_v2.json"] = json.dumps({
            "latest": {"release": version_id, "snapshot": version_id},
            "versions": [{"id": version_id, "type": "release", "url": document_ref["url"],
                          "time": when, "releaseTime": when, "sha1": document_ref["sha1"],
                          "complianceLevel": 1}]}).encode()
        return files, {"version document": (f"/v1/packages/doc/{version_id}.json", document),
                       "runtime manifest": ("/runtime/manifest.json", manifest),
                       "asset index": ("/v1/packages/index/5.json", index)}
