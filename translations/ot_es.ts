<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>DataTexts</name>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Liberado Expedição</source>
        <translation>Liberado Expedición</translation>
    </message>
    <message>
        <source>Expedido</source>
        <translation>Expedido</translation>
    </message>
    <message>
        <source>Em Trânsito</source>
        <translation>En Tránsito</translation>
    </message>
    <message>
        <source>Fechado</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Anulado</translation>
    </message>
    <message>
        <source>Recepcionado</source>
        <translation>Recepcionado</translation>
    </message>
    <message>
        <source>AGUARDANDO RECEPÇÃO</source>
        <translation>ESPERANDO RECEPCIÓN</translation>
    </message>
    <message>
        <source>Aguardando Recepção</source>
        <translation>Esperando Recepción</translation>
    </message>
    <message>
        <source>ENTRADA:</source>
        <translation>ENTRADA:</translation>
    </message>
    <message>
        <source>DATA:</source>
        <translation>FECHA:</translation>
    </message>
    <message>
        <source>SITUAÇÃO:</source>
        <translation>SITUACIÓN:</translation>
    </message>
    <message>
        <source>ABERTA</source>
        <translation>ABIERTA</translation>
    </message>
    <message>
        <source>CANCELADA</source>
        <translation>ANULADA</translation>
    </message>
    <message>
        <source>DENEGADA</source>
        <translation>DENEGADA</translation>
    </message>
    <message>
        <source>DIVERGÊNCIAS</source>
        <translation>DIVERGENCIAS</translation>
    </message>
    <message>
        <source>ADVERTÊNCIAS</source>
        <translation>ADVERTENCIAS</translation>
    </message>
    <message>
        <source>FECHADA</source>
        <translation>CERRADA</translation>
    </message>
    <message>
        <source>ENCERRADA</source>
        <translation>FINALIZADA</translation>
    </message>
    <message>
        <source>UNIDADE</source>
        <translation>UNIDAD</translation>
    </message>
    <message>
        <source>QUILOS</source>
        <translation>KILOS</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Pedido de Venda</source>
        <translation>Pedido de Venta</translation>
    </message>
    <message>
        <source>Data da Liberação</source>
        <translation>Fecha de Liberación</translation>
    </message>
    <message>
        <source>Usuário da Liberação</source>
        <translation>Usuario de la Liberación</translation>
    </message>
    <message>
        <source>Data do Cancelamento</source>
        <translation>Fecha de Anulación</translation>
    </message>
    <message>
        <source>Motivo do Cancelamento</source>
        <translation>Motivo de Anulación</translation>
    </message>
    <message>
        <source>Usuário do Cancelamento</source>
        <translation>Usuario de la Anulación</translation>
    </message>
    <message>
        <source>Necessita Aprovação</source>
        <translation>Necesita Aprobación</translation>
    </message>
    <message>
        <source>Empresa Origem</source>
        <translation>Empresa Origen</translation>
    </message>
    <message>
        <source>Empresa Destino</source>
        <translation>Empresa Destino</translation>
    </message>
    <message>
        <source>Data de Embarque</source>
        <translation>Fecha de Embarque</translation>
    </message>
    <message>
        <source>Previsão de Chegada</source>
        <translation>Previsión de Llegada</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Observação da Expedição</source>
        <translation>Observación de Expedición</translation>
    </message>
    <message>
        <source>Nota Fiscal de Saída</source>
        <translation>Factura de Salida</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Romaneo</translation>
    </message>
    <message>
        <source>Emissão da Nota Fiscal</source>
        <translation>Emisión de la Factura</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <source>Placa do Veículo</source>
        <translation>Patente del Vehículo</translation>
    </message>
    <message>
        <source>Nota Fiscal de Entrada</source>
        <translation>Factura de Entrada</translation>
    </message>
    <message>
        <source>Data de Entrada da Nota</source>
        <translation>Fecha de Entrada de la Factura</translation>
    </message>
    <message>
        <source>Situação da Nota de Entrada</source>
        <translation>Situación de la Factura de Entrada</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Data da Recepção</source>
        <translation>Fecha de Recepción</translation>
    </message>
    <message>
        <source>Situação da Recepção</source>
        <translation>Situación de la Recepción</translation>
    </message>
    <message>
        <source>Ordem de Transferência</source>
        <translation>Orden de Transferencia</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Tipo de Unidade</source>
        <translation>Tipo de Unidad</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Carregar Produção do Dia</source>
        <translation>Cargar Producción del Día</translation>
    </message>
    <message>
        <source>Item do Pedido de Venda</source>
        <translation>Ítem del Pedido de Venta</translation>
    </message>
    <message>
        <source>Quantidade Expedida</source>
        <translation>Cantidad Expedida</translation>
    </message>
    <message>
        <source>Peso Expedido</source>
        <translation>Peso Expedido</translation>
    </message>
    <message>
        <source>Quantidade Recebida</source>
        <translation>Cantidad Recibida</translation>
    </message>
    <message>
        <source>Peso Recebido</source>
        <translation>Peso Recibido</translation>
    </message>
    <message>
        <source>Ordem incluída</source>
        <translation>Orden creada</translation>
    </message>
    <message>
        <source>Cabeçalho alterado</source>
        <translation>Encabezado modificado</translation>
    </message>
    <message>
        <source>Liberação</source>
        <translation>Liberación</translation>
    </message>
    <message>
        <source>Liberação desfeita</source>
        <translation>Liberación deshecha</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Anulación</translation>
    </message>
    <message>
        <source>Situação alterada</source>
        <translation>Situación modificada</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <source>Ordem excluída</source>
        <translation>Orden eliminada</translation>
    </message>
    <message>
        <source>Item incluído</source>
        <translation>Ítem agregado</translation>
    </message>
    <message>
        <source>Item alterado</source>
        <translation>Ítem modificado</translation>
    </message>
    <message>
        <source>Item excluído</source>
        <translation>Ítem eliminado</translation>
    </message>
</context>
<context>
    <name>MessageService</name>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
    <message>
        <source>O módulo precisa de uma aplicação com janelas (QApplication).</source>
        <translation>El módulo necesita una aplicación con ventanas (QApplication).</translation>
    </message>
    <message>
        <source>O módulo precisa de uma tela para as suas janelas, e este processo não tem nenhuma.</source>
        <translation>El módulo necesita una pantalla para sus ventanas, y este proceso no tiene ninguna.</translation>
    </message>
</context>
<context>
    <name>TF_OrdemTransferenciaDetalheProduto</name>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>F3 pesquisa os produtos</source>
        <translation>F3 busca los productos</translation>
    </message>
    <message>
        <source>Pesquisa de produtos</source>
        <translation>Búsqueda de productos</translation>
    </message>
    <message>
        <source>Tipo de Medida</source>
        <translation>Tipo de Medida</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Total do Item</source>
        <translation>Total del Ítem</translation>
    </message>
</context>
<context>
    <name>data::Messages</name>
    <message>
        <source>O registro foi alterado ou excluído por outro usuário. Nenhuma alteração foi gravada.</source>
        <translation>El registro fue modificado o borrado por otro usuario. No se grabó ningún cambio.</translation>
    </message>
    <message>
        <source>Campo &apos;%1&apos; não encontrado.</source>
        <translation>Campo &apos;%1&apos; no encontrado.</translation>
    </message>
    <message>
        <source>Parâmetro &apos;%1&apos; não encontrado.</source>
        <translation>Parámetro &apos;%1&apos; no encontrado.</translation>
    </message>
    <message>
        <source>Banco de dados &apos;%1&apos; não encontrado.</source>
        <translation>Base de datos &apos;%1&apos; no encontrada.</translation>
    </message>
    <message>
        <source>A consulta não tem banco de dados.</source>
        <translation>La consulta no tiene base de datos.</translation>
    </message>
    <message>
        <source>Operação não permitida com a consulta fechada.</source>
        <translation>Operación no permitida con la consulta cerrada.</translation>
    </message>
    <message>
        <source>Operação não permitida em uma consulta vazia.</source>
        <translation>Operación no permitida en una consulta vacía.</translation>
    </message>
    <message>
        <source>O comando não devolve registros.</source>
        <translation>El comando no devuelve registros.</translation>
    </message>
    <message>
        <source>Não há comando SQL para executar.</source>
        <translation>No hay comando SQL para ejecutar.</translation>
    </message>
    <message>
        <source>Os parâmetros da conexão só podem ser trocados com a conexão fechada.</source>
        <translation>Los parámetros de la conexión solo pueden cambiarse con la conexión cerrada.</translation>
    </message>
    <message>
        <source>Já existe uma transação ativa.</source>
        <translation>Ya existe una transacción activa.</translation>
    </message>
    <message>
        <source>A transação falhou e foi desfeita. Nenhuma alteração foi gravada.</source>
        <translation>La transacción falló y fue deshecha. No se grabó ningún cambio.</translation>
    </message>
    <message>
        <source>A consulta não tem comandos de atualização.</source>
        <translation>La consulta no tiene comandos de actualización.</translation>
    </message>
    <message>
        <source>Não há comando de %1 para gravar a alteração.</source>
        <translation>No hay comando de %1 para grabar el cambio.</translation>
    </message>
    <message>
        <source>O parâmetro &apos;%1&apos; do comando de atualização não corresponde a nenhum campo.</source>
        <translation>El parámetro &apos;%1&apos; del comando de actualización no corresponde a ningún campo.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor %2 válido.</source>
        <translation>&apos;%1&apos; no es un valor %2 válido.</translation>
    </message>
    <message>
        <source>A conexão recebida não está aberta.</source>
        <translation>La conexión recibida no está abierta.</translation>
    </message>
    <message>
        <source>O texto tem caracteres que a codificação da conexão (%1) não representa.</source>
        <translation>El texto tiene caracteres que la codificación de la conexión (%1) no representa.</translation>
    </message>
    <message>
        <source>O número de valores não corresponde ao número de campos da pesquisa.</source>
        <translation>El número de valores no corresponde al número de campos de la búsqueda.</translation>
    </message>
    <message>
        <source>caractere nulo (NUL) no texto</source>
        <translation>carácter nulo (NUL) en el texto</translation>
    </message>
    <message>
        <source>texto entre apóstrofos sem o apóstrofo final</source>
        <translation>texto entre apóstrofos sin el apóstrofo final</translation>
    </message>
    <message>
        <source>nome entre aspas sem as aspas finais</source>
        <translation>nombre entre comillas sin las comillas finales</translation>
    </message>
    <message>
        <source>comentário /* sem o */ final</source>
        <translation>comentario /* sin el */ final</translation>
    </message>
    <message>
        <source>parêntese sem o par correspondente</source>
        <translation>paréntesis sin su par</translation>
    </message>
    <message>
        <source>mais de %1 níveis de parênteses, subconsultas ou CASE aninhados</source>
        <translation>más de %1 niveles de paréntesis, subconsultas o CASE anidados</translation>
    </message>
    <message>
        <source>literal que não é do dialeto Oracle (E&apos;...&apos;, B&apos;...&apos;, X&apos;...&apos;, U&amp;&apos;...&apos; ou $...$)</source>
        <translation>literal que no es del dialecto Oracle (E&apos;...&apos;, B&apos;...&apos;, X&apos;...&apos;, U&amp;&apos;...&apos; o $...$)</translation>
    </message>
    <message>
        <source>caractere que não pode iniciar um nome no dialeto Oracle</source>
        <translation>carácter que no puede iniciar un nombre en el dialecto Oracle</translation>
    </message>
    <message>
        <source>texto depois do END; do bloco</source>
        <translation>texto después del END; del bloque</translation>
    </message>
    <message>
        <source>bloco BEGIN sem END;</source>
        <translation>bloque BEGIN sin END;</translation>
    </message>
    <message>
        <source>(+) que não se refere a uma só tabela do FROM em uma condição sem OR</source>
        <translation>(+) que no se refiere a una sola tabla del FROM en una condición sin OR</translation>
    </message>
    <message>
        <source>SQL não traduzido (linha %1, coluna %2): %3.</source>
        <translation>SQL no traducido (línea %1, columna %2): %3.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>Se perdió la conexión con la base de datos.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a operação. A operação não foi concluída e nada dela foi gravado.</source>
        <translation>Se perdió la conexión con la base de datos durante la operación. La operación no se completó y no se grabó nada de ella.</translation>
    </message>
    <message>
        <source>A Ordem de Transferência está sendo alterada por outro usuário. Tente novamente.</source>
        <translation>La Orden de Transferencia está siendo modificada por otro usuario. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>O servidor interrompeu a operação, que passou do tempo permitido. Nada foi gravado; tente novamente.</source>
        <translation>El servidor interrumpió la operación, que superó el tiempo permitido. No se grabó nada; inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>errors::RelatorioInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Korva - Sistemas Corporativos - RB</source>
        <translation>Korva - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>errors::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>errors::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>errors::Texts</name>
    <message>
        <source>Não foi possível imprimir: nenhuma impressora disponível.</source>
        <translation>No fue posible imprimir: ninguna impresora disponible.</translation>
    </message>
    <message>
        <source>Os dados da tela foram mantidos. Deseja reconectar ao banco de dados agora?</source>
        <translation>Los datos de la pantalla se conservaron. ¿Desea reconectar a la base de datos ahora?</translation>
    </message>
    <message>
        <source>Não foi possível reconectar ao banco de dados: %1
Os dados da tela foram mantidos; a próxima operação oferece reconectar de novo.</source>
        <translation>No fue posible reconectar a la base de datos: %1
Los datos de la pantalla se conservaron; la próxima operación ofrece reconectar de nuevo.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi restabelecida. Repita a operação que não foi concluída.</source>
        <translation>Se restableció la conexión con la base de datos. Repita la operación que no se concluyó.</translation>
    </message>
</context>
<context>
    <name>frame::ModuleSettings</name>
    <message>
        <source>O arquivo de configurações &quot;%1&quot; contém uma senha e pode ser lido por outros usuários; as permissões devem ser u=rw (0600) ou menos. O arquivo não foi usado.</source>
        <translation>El archivo de configuración &quot;%1&quot; contiene una contraseña y puede ser leído por otros usuarios; los permisos deben ser u=rw (0600) o menos. El archivo no se usó.</translation>
    </message>
</context>
<context>
    <name>framework::TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
    <message>
        <source>F_DetailGrid5</source>
        <translation>F_DetailGrid5</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
</context>
<context>
    <name>framework::TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado</translation>
    </message>
    <message>
        <source>EntryGrid5</source>
        <translation>EntryGrid5</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Búsqueda</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Limpar Filtro</source>
        <translation>&amp;Quitar Filtro</translation>
    </message>
    <message>
        <source>Mostra a lista sem os critérios do filtro (Ctrl+Shift+F)</source>
        <translation>Muestra la lista sin los criterios del filtro (Ctrl+Shift+F)</translation>
    </message>
    <message>
        <source>Filtro: %1</source>
        <translation>Filtro: %1</translation>
    </message>
</context>
<context>
    <name>framework::TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>CONTENDO</source>
        <translation>CONTIENE</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>DIFERENTE</source>
        <translation>DIFERENTE</translation>
    </message>
    <message>
        <source>ENTRE</source>
        <translation>ENTRE</translation>
    </message>
    <message>
        <source>FINALIZADO</source>
        <translation>TERMINA CON</translation>
    </message>
    <message>
        <source>IGUAL</source>
        <translation>IGUAL</translation>
    </message>
    <message>
        <source>INICIADO</source>
        <translation>EMPIEZA CON</translation>
    </message>
    <message>
        <source>MAIOR</source>
        <translation>MAYOR</translation>
    </message>
    <message>
        <source>MAIOR IGUAL</source>
        <translation>MAYOR IGUAL</translation>
    </message>
    <message>
        <source>MENOR</source>
        <translation>MENOR</translation>
    </message>
    <message>
        <source>MENOR IGUAL</source>
        <translation>MENOR IGUAL</translation>
    </message>
    <message>
        <source>NULO</source>
        <translation>NULO</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>¡Fecha Inválida!</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; do campo %2 não é um número. Corrija o critério.</source>
        <translation>El valor &quot;%1&quot; del campo %2 no es un número. Corrija el criterio.</translation>
    </message>
</context>
<context>
    <name>framework::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>framework::TF_Relatorio_Default5</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <source> KORVA - Sistemas Corporativos</source>
        <translation> KORVA - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>framework::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>framework::TFilter5</name>
    <message>
        <source>Filter5</source>
        <translation>Filter5</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
</context>
<context>
    <name>lookup::Colunas</name>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
</context>
<context>
    <name>lookup::LookupDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
</context>
<context>
    <name>lookup::TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>lookup::TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>lookup::TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>lookup::TF_PesquisaGlobal5Report</name>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
</context>
<context>
    <name>lookup::Texts</name>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
    <message>
        <source>A coluna %1 não existe na pesquisa (ela tem %2 colunas).</source>
        <translation>La columna %1 no existe en la búsqueda (tiene %2 columnas).</translation>
    </message>
</context>
<context>
    <name>lookup::WordSearchDialog</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Empieza con</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina con</translation>
    </message>
</context>
<context>
    <name>transfer::OrderPrint</name>
    <message>
        <source>todas</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>qualquer data</source>
        <translation>cualquier fecha</translation>
    </message>
    <message>
        <source>Empresa: %1; Situações: %2; Embarque: %3</source>
        <translation>Empresa: %1; Situaciones: %2; Embarque: %3</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Ordens de Transferência</source>
        <translation>Órdenes de Transferencia</translation>
    </message>
    <message>
        <source>Ordens listadas: %1</source>
        <translation>Órdenes listadas: %1</translation>
    </message>
    <message>
        <source>Ordem de Transferência %1</source>
        <translation>Orden de Transferencia %1</translation>
    </message>
    <message>
        <source>Ordem de Transferência:</source>
        <translation>Orden de Transferencia:</translation>
    </message>
    <message>
        <source>Origem:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Data de Embarque:</source>
        <translation>Fecha de Embarque:</translation>
    </message>
    <message>
        <source>Previsão de Chegada:</source>
        <translation>Previsión de Llegada:</translation>
    </message>
    <message>
        <source>Situação:</source>
        <translation>Situación:</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totales</translation>
    </message>
</context>
<context>
    <name>transfer::TF_OrdemTransferencia</name>
    <message>
        <source>Ordem de Transferência</source>
        <translation>Orden de Transferencia</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>Cancelar Ordem de Transferência</source>
        <translation>Anular Orden de Transferencia</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Liberado Expedição</source>
        <translation>Liberado Expedición</translation>
    </message>
    <message>
        <source>Expedido</source>
        <translation>Expedido</translation>
    </message>
    <message>
        <source>Em Transito</source>
        <translation>En Tránsito</translation>
    </message>
    <message>
        <source>Recepcionado</source>
        <translation>Recepcionado</translation>
    </message>
    <message>
        <source>Fechado</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Anulado</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>OT</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Embarque</translation>
    </message>
    <message>
        <source>Chegada</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Romaneo</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Nota Saída</source>
        <translation>Factura Salida</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir a lista (Ctrl+P)</source>
        <translation>Imprimir la lista (Ctrl+P)</translation>
    </message>
    <message>
        <source>Código da Situação</source>
        <translation>Código de la Situación</translation>
    </message>
    <message>
        <source>Data Liberação Expedição</source>
        <translation>Fecha Liberación Expedición</translation>
    </message>
    <message>
        <source>Usuário Liberação Expedição</source>
        <translation>Usuario Liberación Expedición</translation>
    </message>
    <message>
        <source>Observação Expedição</source>
        <translation>Observación Expedición</translation>
    </message>
    <message>
        <source>Data Cancelamento</source>
        <translation>Fecha Anulación</translation>
    </message>
    <message>
        <source>Motivo Cancelamento</source>
        <translation>Motivo Anulación</translation>
    </message>
    <message>
        <source>Usuário Cancelamento</source>
        <translation>Usuario Anulación</translation>
    </message>
    <message>
        <source>Data Emissão NFe</source>
        <translation>Fecha Emisión Factura</translation>
    </message>
    <message>
        <source>Código Transportadora</source>
        <translation>Código Transportista</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Sequencial Nota Saída</source>
        <translation>Secuencial Factura Salida</translation>
    </message>
    <message>
        <source>NFe</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Factura Entrada</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
</context>
<context>
    <name>transfer::TF_OrdemTransferenciaCancelamento</name>
    <message>
        <source>Cancelamento Ordem Transferência</source>
        <translation>Anulación Orden de Transferencia</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>transfer::TF_OrdemTransferenciaDetalhe</name>
    <message>
        <source>Detalhe Ordem Transferência</source>
        <translation>Detalle Orden de Transferencia</translation>
    </message>
    <message>
        <source>Ordem Transferência</source>
        <translation>Orden Transferencia</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Data Embarque</source>
        <translation>Fecha Embarque</translation>
    </message>
    <message>
        <source>Previsão Chegada</source>
        <translation>Previsión Llegada</translation>
    </message>
    <message>
        <source>Observação Expedição</source>
        <translation>Observación Expedición</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>NFe Transferência</source>
        <translation>Factura Electrónica de Transferencia</translation>
    </message>
    <message>
        <source>Processo de Recepção</source>
        <translation>Proceso de Recepción</translation>
    </message>
    <message>
        <source>NFe</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Romaneo</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Factura Entrada</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Expedido</source>
        <translation>Expedido</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unid</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Unitáro</source>
        <translation>Unitario</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Agrega Ítem</translation>
    </message>
    <message>
        <source>Altera Itens Pedido</source>
        <translation>Edita Ítems del Pedido</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Borra Ítem</translation>
    </message>
    <message>
        <source>&amp;Liberar</source>
        <translation>&amp;Liberar</translation>
    </message>
    <message>
        <source>Liberar</source>
        <translation>Liberar</translation>
    </message>
    <message>
        <source>&amp;Desfazer</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Desfazer Processo</source>
        <translation>Deshacer Proceso</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir a ordem (Ctrl+P)</source>
        <translation>Imprimir la orden (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Histórico</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>Histórico de alterações da ordem (Ctrl+H)</source>
        <translation>Historial de cambios de la orden (Ctrl+H)</translation>
    </message>
</context>
<context>
    <name>transfer::TF_OrdemTransferenciaDetalheProduto</name>
    <message>
        <source>Detalhes Itens</source>
        <translation>Detalle Ítems</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilos</translation>
    </message>
</context>
<context>
    <name>transfer::TF_OrdemTransferenciaHistorico</name>
    <message>
        <source>&amp;Item:</source>
        <translation>Í&amp;tem:</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>Histórico da Ordem de Transferência %1</source>
        <translation>Historial de la Orden de Transferencia %1</translation>
    </message>
    <message>
        <source>&amp;Atualizar</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Todos os itens</source>
        <translation>Todos los ítems</translation>
    </message>
    <message>
        <source>Cabeçalho da ordem</source>
        <translation>Encabezado de la orden</translation>
    </message>
    <message>
        <source>Todos os usuários</source>
        <translation>Todos los usuarios</translation>
    </message>
    <message>
        <source>Ordem de Transferência: %1</source>
        <translation>Orden de Transferencia: %1</translation>
    </message>
</context>
<context>
    <name>transfer::Texts</name>
    <message>
        <source>ATENÇÃO! É necessário informar a Data Inicial. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar la Fecha Inicial. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Data Final. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar la Fecha Final. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Data Inicial deverá ser menor ou igual a Data Final. Por favor verifique.</source>
        <translation>¡ATENCIÓN! La Fecha Inicial debe ser menor o igual a la Fecha Final. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Somente é possivel excluir uma Ordem de Transferencia que esteja Pendente.</source>
        <translation>¡ATENCIÓN! Solo es posible borrar una Orden de Transferencia que esté Pendiente.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe Parâmetros de Transferência cadastro para esta empresa. Por favor verifique!</source>
        <translation>¡ATENCIÓN! No existen Parámetros de Transferencia registrados para esta empresa. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO! A empresa: %1 não esta parametrizada como destino da empresa origem %2. <byte value="xd"/>
 Por favor, configure os Parâmetros de Transferência para a empresa selecionada!</source>
        <translation>¡ATENCIÓN! La empresa: %1 no está parametrizada como destino de la empresa origen %2. <byte value="xd"/>
 ¡Por favor, configure los Parámetros de Transferencia para la empresa seleccionada!</translation>
    </message>
    <message>
        <source>Não há Parametros de Transferência cadastrados para a empresa: %1. <byte value="xd"/>
Por favor, configure os Parâmetros de Transferência para a empresa selecionada!</source>
        <translation>No hay Parámetros de Transferencia registrados para la empresa: %1. <byte value="xd"/>
¡Por favor, configure los Parámetros de Transferencia para la empresa seleccionada!</translation>
    </message>
    <message>
        <source>A empresa: %1 não esta parametrizada como destino da empresa origem %2. <byte value="xd"/>
Por favor, configure os Parâmetros de Transferência para a empresa selecionada!</source>
        <translation>La empresa: %1 no está parametrizada como destino de la empresa origen %2. <byte value="xd"/>
¡Por favor, configure los Parámetros de Transferencia para la empresa seleccionada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Motivo Cancelamento deverá conter no mínimo 10 caracteres. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Motivo de Anulación debe contener como mínimo 10 caracteres. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Tabela de Preço, cadastro de Parâmetros de Transferência. Por favor verifique!.</source>
        <translation>¡ATENCIÓN! Es necesario informar la Lista de Precios en el registro de Parámetros de Transferencia. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe Parâmetros Venda cadastro para esta empresa. Por favor verifiquei.</source>
        <translation>¡ATENCIÓN! No existen Parámetros de Venta registrados para esta empresa. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Tabela de Preço, cadastro de Parâmetros de Transferência. Por favor verifique!</source>
        <translation>¡ATENCIÓN! Es necesario informar la Lista de Precios en el registro de Parámetros de Transferencia. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não será possível excluir o item pois existem caixas expedidas. Faça o estorno das mesmas antes de excluir o item.</source>
        <translation>¡ATENCIÓN! No será posible borrar el ítem porque existen cajas expedidas. Revierta su expedición antes de borrar el ítem.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não pertence à tabela de preço selecionada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Este producto no pertenece a la lista de precios seleccionada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não está liberado na tabela de preço. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Este producto no está liberado en la lista de precios. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não pode ser vendido pelo agente selecionado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Este producto no puede ser vendido por el agente seleccionado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não é possível realizar esta operação com um material bloqueado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No es posible realizar esta operación con un material bloqueado. Por favor verifique.</translation>
    </message>
    <message>
        <source>(*Preço Liberado*) - Valor Tabela: </source>
        <translation>(*Precio Liberado*) - Valor Lista: </translation>
    </message>
    <message>
        <source>(*Preço Promocional*) - Valor Tabela: </source>
        <translation>(*Precio Promocional*) - Valor Lista: </translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade do item deverá ser maior que ZERO. Por favor verifique.</source>
        <translation>¡ATENCIÓN! La cantidad del ítem debe ser mayor que CERO. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O valor unitário do item deverá ser informado e não pode ser negativo. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El valor unitario del ítem debe ser informado y no puede ser negativo. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não pode ser vendido pelo Representante informado nos Parâmetros de Transferência! </source>
        <translation>¡ATENCIÓN! ¡Este producto no puede ser vendido por el Representante informado en los Parámetros de Transferencia! </translation>
    </message>
    <message>
        <source>ATENÇÃO! Produto sem Peso Líquido Cadastrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Producto sin Peso Neto registrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto já foi Informado Anteriormente nessa Ordem de Transferência. Não pode ser lançado novamente. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Este producto ya fue informado anteriormente en esta Orden de Transferencia. No puede ser cargado nuevamente. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Produto %1 não está informado na Tabela Base %2 .Verifique!</source>
        <translation>¡ATENCIÓN! El Producto %1 no está informado en la Lista Base %2. ¡Verifique!</translation>
    </message>
    <message>
        <source>Valor unitário não pode ser menor que %1 !</source>
        <translation>¡El valor unitario no puede ser menor que %1!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Valor unitário não pode ser menor que %1 !</source>
        <translation>¡ATENCIÓN! ¡El valor unitario no puede ser menor que %1!</translation>
    </message>
    <message>
        <source>O valor máximo permitido é de %1</source>
        <translation>El valor máximo permitido es %1</translation>
    </message>
    <message>
        <source>O valor máximo permitido é de %1. O Pedido será enviado para Aprovação!</source>
        <translation>El valor máximo permitido es %1. ¡El Pedido será enviado para Aprobación!</translation>
    </message>
    <message>
        <source>Pedido será enviado para Aprovação</source>
        <translation>El pedido será enviado para Aprobación</translation>
    </message>
    <message>
        <source>Deseja liberar a Ordem de Transferência %1 ?</source>
        <translation>¿Desea liberar la Orden de Transferencia %1?</translation>
    </message>
    <message>
        <source>Liberação da Ordem de Transferência realizado com sucesso ! !</source>
        <translation>¡Liberación de la Orden de Transferencia realizada con éxito!</translation>
    </message>
    <message>
        <source>Problemas ao Liberar a Ordem de Transferência !</source>
        <translation>¡Problemas al Liberar la Orden de Transferencia!</translation>
    </message>
    <message>
        <source>Deseja cancelar a liberação da Ordem de Transferência %1 ?</source>
        <translation>¿Desea deshacer la liberación de la Orden de Transferencia %1?</translation>
    </message>
    <message>
        <source>Cancelado a liberação da Ordem de Transferência com sucesso !</source>
        <translation>¡Liberación de la Orden de Transferencia deshecha con éxito!</translation>
    </message>
    <message>
        <source>Problemas ao cancelar a liberação da Ordem de Transferência!</source>
        <translation>¡Problemas al deshacer la liberación de la Orden de Transferencia!</translation>
    </message>
    <message>
        <source>A operação foi gravada, mas não foi possível ler novamente a Ordem de Transferência.</source>
        <translation>La operación fue grabada, pero no fue posible leer nuevamente la Orden de Transferencia.</translation>
    </message>
    <message>
        <source>A Ordem de Transferência %1 não foi encontrada.</source>
        <translation>La Orden de Transferencia %1 no fue encontrada.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar o Destino. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar el Destino. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Data Embarque. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar la Fecha Embarque. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A empresa de origem e a de destino devem ser diferentes. Por favor verifique.</source>
        <translation>¡ATENCIÓN! La empresa de origen y la de destino deben ser diferentes. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Previsão Chegada não pode ser anterior à Data Embarque. Por favor verifique.</source>
        <translation>¡ATENCIÓN! La Previsión Llegada no puede ser anterior a la Fecha Embarque. Por favor verifique.</translation>
    </message>
    <message>
        <source>Ordem Transferência: %1</source>
        <translation>Orden Transferencia: %1</translation>
    </message>
    <message>
        <source>incluiu a ordem</source>
        <translation>incluyó la orden</translation>
    </message>
    <message>
        <source>alterou o cabeçalho</source>
        <translation>modificó el encabezado</translation>
    </message>
    <message>
        <source>alterou os itens</source>
        <translation>modificó los ítems</translation>
    </message>
    <message>
        <source>liberou para a expedição</source>
        <translation>liberó para la expedición</translation>
    </message>
    <message>
        <source>desfez a liberação</source>
        <translation>deshizo la liberación</translation>
    </message>
    <message>
        <source>cancelou a ordem</source>
        <translation>anuló la orden</translation>
    </message>
    <message>
        <source>alterou a situação</source>
        <translation>modificó la situación</translation>
    </message>
    <message>
        <source>alterou a aprovação</source>
        <translation>modificó la aprobación</translation>
    </message>
    <message>
        <source>excluiu a ordem</source>
        <translation>eliminó la orden</translation>
    </message>
    <message>
        <source>alterou a ordem</source>
        <translation>modificó la orden</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Outro usuário alterou esta ordem (%1). A gravação das suas alterações será recusada.</source>
        <translation>Otro usuario modificó esta orden (%1). La grabación de sus cambios será rechazada.</translation>
    </message>
    <message>
        <source>&amp;Reler a Ordem</source>
        <translation>&amp;Releer la Orden</translation>
    </message>
    <message>
        <source>Descartar o que foi digitado e ler a ordem como está gravada</source>
        <translation>Descartar lo digitado y leer la orden como está grabada</translation>
    </message>
</context>
<context>
    <name>widgets::DBLookupComboBox</name>
    <message>
        <source>Código: %1</source>
        <translation>Código: %1</translation>
    </message>
    <message>
        <source>Nenhuma entrada da lista tem o código %1.</source>
        <translation>Ninguna entrada de la lista tiene el código %1.</translation>
    </message>
</context>
<context>
    <name>widgets::GridExport</name>
    <message>
        <source>Exportar para planilha...</source>
        <translation>Exportar a hoja de cálculo...</translation>
    </message>
    <message>
        <source>Lendo as linhas da lista...</source>
        <translation>Leyendo las filas de la lista...</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Gravando a planilha...</source>
        <translation>Grabando la hoja de cálculo...</translation>
    </message>
    <message>
        <source>Planilha Excel (*.xlsx)</source>
        <translation>Hoja de cálculo Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exportar para planilha</source>
        <translation>Exportar a hoja de cálculo</translation>
    </message>
</context>
<context>
    <name>widgets::Texts</name>
    <message>
        <source>Data inválida</source>
        <translation>Fecha inválida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; no es un valor numérico válido</translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>&lt;Sem dados para exibir&gt;</source>
        <translation>&lt;Sin datos para mostrar&gt;</translation>
    </message>
</context>
</TS>
